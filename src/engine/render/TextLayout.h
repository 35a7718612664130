#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

class GlyphCache;

/// One stretch of laid-out text drawn in one style: a texture of the glyph cache.
struct TextPiece {
  std::string text;
  /// Drawn from the emoji font, in its own colours.
  bool emoji = false;
  /// Shaped right to left (a word of a right-to-left script).
  bool rightToLeft = false;
  int pixelSize = 0;
  /// Offset of the piece's top-left from the box's top-left, in pixels (y down).
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  Color color = Color::white;
};

/// How a text is laid out, in target pixels.
struct TextStyle {
  float pixelSize = 36.0f;
  bool autoSize = false;
  float minPixelSize = 18.0f;
  float maxPixelSize = 72.0f;
  Alignment alignment = Alignment::TopLeft;
  bool rightToLeft = false;
  Color color = Color::white;
};

/// Text laid out in a box: the pieces to draw and the size chosen.
struct LaidOutText {
  std::vector<TextPiece> pieces;
  /// The font size used, in pixels (the auto-sized one when auto-sizing).
  float pixelSize = 0.0f;
  /// Size of the text block in pixels.
  float width = 0.0f;
  float height = 0.0f;
};

/// Lays rich-text runs out in a box: words wrap at spaces to the box's width, lines
/// break at '\n', emoji come from the emoji font inline, sizes follow the size tags,
/// right-to-left texts place their words from the right. Measures through the cache.
LaidOutText LayOutText(GlyphCache& glyphs, std::span<const TextRun> runs, float boxWidth, float boxHeight,
                       const TextStyle& style);

}  // namespace engine
