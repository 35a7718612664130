/*
 * Scans marked-up text once from left to right and splits it into styled runs. ParseRichText gives
 * plain stretches to RunBuilder and the inside of each bracket pair to ApplyTag, which pushes or
 * pops a style. RunBuilder gathers text until the style may change, then closes a run with the
 * innermost colour and the product of the open sizes. Take comes last, since it moves the runs
 * out.
 */
#include "engine/ui/RichText.h"

#include "engine/math/ColorUtility.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

bool ParseColorValue(std::string_view value, Color& color) {
  // The length check keeps a lone quote character from counting as both the opening and the
  // closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.empty()) return false;
  return ColorUtility::TryParseHtmlString(value, color);
}

// The number must fill everything before the percent sign: "50%" gives 0.5, while "%", "50x%" and
// "-5%" fail. `factor` is written only on success.
bool ParsePercent(std::string_view value, float& factor) {
  if (value.size() < 2 || value.back() != '%') return false;
  value.remove_suffix(1);
  float percent = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
  if (error != std::errc() || end != value.data() + value.size() || percent < 0) return false;
  factor = percent / 100.0f;
  return true;
}

class RunBuilder {
 public:
  void Append(std::string_view text) { _pending.append(text); }

  void Flush() {
    if (_pending.empty()) return;
    TextRun run;
    run.text = std::move(_pending);
    // A moved-from string has an unspecified value, so it is cleared before it gathers text again.
    _pending.clear();
    if (!_colors.empty()) {
      run.hasColor = true;
      run.color = _colors.back();
    }
    // Nested sizes multiply: 50% inside 200% gives 0.5 * 2 = 1.
    for (float factor : _sizes) run.sizeFactor *= factor;
    // Without the merge, tags that end up changing nothing, such as an empty colour pair, would
    // split one stretch into two runs.
    if (!_runs.empty() && SameStyle(_runs.back(), run))
      _runs.back().text += run.text;
    else
      _runs.push_back(std::move(run));
  }

  // A tag changes the style of what follows, so the text so far is closed off first.
  void PushColor(Color color) {
    Flush();
    _colors.push_back(color);
  }
  void PopColor() {
    Flush();
    if (!_colors.empty()) _colors.pop_back();
  }
  void PushSize(float factor) {
    Flush();
    _sizes.push_back(factor);
  }
  void PopSize() {
    Flush();
    if (!_sizes.empty()) _sizes.pop_back();
  }

  std::vector<TextRun> Take() {
    Flush();
    return std::move(_runs);
  }

 private:
  static bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color) && a.sizeFactor == b.sizeFactor;
  }

  std::string _pending;
  std::vector<Color> _colors;
  std::vector<float> _sizes;
  std::vector<TextRun> _runs;
};

// Applies the tag `body` (between the brackets); false when it is not one we know.
bool ApplyTag(std::string_view body, RunBuilder& runs) {
  Color color;
  float factor = 0;
  // A malformed value fails the condition and falls through to false, so the caller keeps the tag
  // as text.
  if (StartsWithNoCase(body, "color=") && ParseColorValue(body.substr(6), color)) {
    runs.PushColor(color);
  } else if (StartsWithNoCase(body, "size=") && ParsePercent(body.substr(5), factor)) {
    runs.PushSize(factor);
  } else if (body.size() == 6 && StartsWithNoCase(body, "/color")) {
    runs.PopColor();
  } else if (body.size() == 5 && StartsWithNoCase(body, "/size")) {
    runs.PopSize();
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  RunBuilder runs;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      runs.Append(text.substr(i));
      break;
    }
    runs.Append(text.substr(i, open - i));
    const std::size_t close = text.find('>', open + 1);
    if (close != std::string_view::npos && ApplyTag(text.substr(open + 1, close - open - 1), runs)) {
      i = close + 1;
    } else {
      // Not a tag: keep the bracket and look for a tag right after it ("a <<size=50%>b").
      runs.Append("<");
      i = open + 1;
    }
  }
  return runs.Take();
}

Color RunColor(const TextRun& run, Color baseColor) {
  if (!run.hasColor) return baseColor;
  // A tagged alpha of 0.8 is drawn at 0.5 when the text's alpha is 0.5, and stays 0.8 when the
  // text is opaque.
  return run.color.WithAlpha(Mathf::Min(run.color.a, baseColor.a));
}

}  // namespace engine
