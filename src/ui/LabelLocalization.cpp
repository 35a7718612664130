/*
 * Keeps one translator and one font behind static calls, so labels need no reference to the
 * localization system.
 */
#include "ui/LabelLocalization.h"

#include "engine/core/ProcessWide.h"

namespace game {
namespace {

struct State {
  LabelLocalization::Translator translator;
  std::optional<std::string> font;
};

// Both statics are built on the first call, which avoids depending on initialization order between
// source files. The reset empties translator and font together.
State& Current() {
  static State state;
  static engine::ProcessWideReset reset{[] { state = State{}; }};
  return state;
}

}  // namespace

void LabelLocalization::SetTranslator(Translator translator) { Current().translator = std::move(translator); }

void LabelLocalization::SetFont(std::string font) { Current().font = std::move(font); }

std::string LabelLocalization::Translate(const std::string& key) {
  const State& state = Current();
  if (key.empty() || !state.translator) return key;
  return state.translator(key);
}

const std::optional<std::string>& LabelLocalization::Font() { return Current().font; }

}  // namespace game
