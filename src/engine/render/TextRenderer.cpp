/*
 * Draws texts from layouts kept per Text object. Draw builds a style in target pixels, lays the
 * text out again only if something it depends on has changed, then copies each piece's cached
 * texture to the target. EndFrame drops the layouts that no Draw call has marked since the
 * previous EndFrame.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/GlyphCache.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/TargetMapping.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {
namespace {

// Exact comparison is intended: equal inputs give equal floats, and any difference means a new
// layout.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.pixelSize == b.pixelSize && a.autoSize == b.autoSize && a.minPixelSize == b.minPixelSize &&
         a.maxPixelSize == b.maxPixelSize && a.alignment == b.alignment && a.rightToLeft == b.rightToLeft &&
         a.color == b.color;
}

}  // namespace

void TextRenderer::Draw(GeometryBatch& batch, const Text& text, const SDL_FRect& box,
                        float pixelsPerUnit, Color color) {
  // Returning before the entry is marked as used lets EndFrame forget the layout of a text that is
  // empty or fully transparent.
  if (text.text().empty() || color.a <= 0.0f) return;
  TextStyle style;
  style.pixelSize = text.fontSize * pixelsPerUnit;
  style.autoSize = text.enableAutoSizing;
  style.minPixelSize = text.fontSizeMin * pixelsPerUnit;
  style.maxPixelSize = text.fontSizeMax * pixelsPerUnit;
  style.alignment = text.alignment;
  style.rightToLeft = text.isRightToLeftText;
  style.color = color;

  // Creates an empty entry on first sight; the comparison below decides whether its layout still
  // holds.
  Cached& cached = _layouts[&text];
  if (!(cached.version == text.meshVersion() && cached.text == text.text() && cached.richText == text.richText &&
        cached.width == box.w && cached.height == box.h && SameStyle(cached.style, style))) {
    cached.version = text.meshVersion();
    cached.text = text.text();
    cached.richText = text.richText;
    cached.width = box.w;
    cached.height = box.h;
    cached.style = style;
    // The pieces store their colours, so a change of colour alone, such as a fade, also lays the
    // text out again.
    cached.layout = LayOutText(_glyphs, text.runs(), box.w, box.h, style);
  }
  cached.used = true;

  batch.Flush();
  for (const TextPiece& piece : cached.layout.pieces) {
    const SDL_Color tint = ToSdlColor(piece.color);
    if (tint.a == 0) continue;
    const int emojiSize = static_cast<int>(std::lround(piece.height));
    const CachedTexture* glyph = piece.emoji ? _glyphs.Emoji(piece.text, emojiSize, emojiSize, {false, false, tint})
                                             : _glyphs.Text(piece.text, piece.pixelSize, piece.rightToLeft, tint);
    if (!glyph) continue;
    // Whole pixels: SDL copies an unscaled, pixel-aligned image straight across.
    const SDL_Rect destination{static_cast<int>(std::floor(box.x + piece.x)),
                               static_cast<int>(std::floor(box.y + piece.y)), glyph->width, glyph->height};
    CopyImage(batch, *glyph, destination, tint.a);
  }
}

void TextRenderer::EndFrame() {
  for (auto it = _layouts.begin(); it != _layouts.end();) {
    if (!it->second.used) {
      it = _layouts.erase(it);
    } else {
      // Survivors lose their mark and must be drawn again before the next call to stay.
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine
