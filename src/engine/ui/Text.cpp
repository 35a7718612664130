/*
 * Splits the text into runs on the first read after a change and keeps them until the text or
 * richText differs.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::SetText(std::string value) {
  if (value == _text) return;
  _text = std::move(value);
  _runsValid = false;
  ++_meshVersion;
}

const std::vector<TextRun>& Text::runs() const {
  // richText is a plain public field that cannot clear the cache when written, so the value last
  // used is compared here.
  if (!_runsValid || _runsRich != richText) {
    if (richText) {
      _runs = ParseRichText(_text);
    } else {
      _runs.clear();
      if (!_text.empty()) {
        TextRun run;
        run.text = _text;
        _runs.push_back(std::move(run));
      }
    }
    _runsValid = true;
    _runsRich = richText;
  }
  return _runs;
}

}  // namespace engine
