#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A stretch of text drawn in one style.
struct TextRun {
  std::string text;
  /// Set by a colour tag; otherwise the run takes the text's own colour.
  bool hasColor = false;
  Color color = Color::white;
  /// Product of the enclosing size tags (<size=50%> gives 0.5).
  float sizeFactor = 1.0f;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Splits text into runs by the tags the game writes: <color=#RRGGBB>, <color=#RRGGBBAA>,
/// <color="name"> (also unquoted), <size=N%>, and </color>, </size>, each closing the
/// innermost open tag of its kind, so colour and size tags may close out of order.
/// Anything else between angle brackets, malformed values included, stays as text; an
/// unmatched closing tag is dropped; tags left open run to the end. Adjacent runs of the
/// same style are merged and empty runs left out.
std::vector<TextRun> ParseRichText(std::string_view text);

/// The colour to draw `run` in for a text of colour `baseColor`: a tagged colour keeps
/// its hue but never more alpha than the text, so fading the text fades every run.
Color RunColor(const TextRun& run, Color baseColor);

}  // namespace engine
