#include "engine/render/TextRenderer.h"

#include "engine/render/GlyphCache.h"
#include "engine/render/TargetMapping.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {
namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.pixelSize == b.pixelSize && a.autoSize == b.autoSize && a.minPixelSize == b.minPixelSize &&
         a.maxPixelSize == b.maxPixelSize && a.alignment == b.alignment && a.rightToLeft == b.rightToLeft &&
         a.color == b.color;
}

}  // namespace

void TextRenderer::Draw(SDL_Renderer* target, GeometryBatch& batch, const Text& text, const SDL_FRect& box,
                        float pixelsPerUnit, Color color) {
  if (text.text().empty() || color.a <= 0.0f) return;
  TextStyle style;
  style.pixelSize = text.fontSize * pixelsPerUnit;
  style.autoSize = text.enableAutoSizing;
  style.minPixelSize = text.fontSizeMin * pixelsPerUnit;
  style.maxPixelSize = text.fontSizeMax * pixelsPerUnit;
  style.alignment = text.alignment;
  style.rightToLeft = text.isRightToLeftText;
  style.color = color;

  Cached& cached = _layouts[&text];
  if (!(cached.version == text.meshVersion() && cached.text == text.text() && cached.richText == text.richText &&
        cached.width == box.w && cached.height == box.h && SameStyle(cached.style, style))) {
    cached.version = text.meshVersion();
    cached.text = text.text();
    cached.richText = text.richText;
    cached.width = box.w;
    cached.height = box.h;
    cached.style = style;
    cached.layout = LayOutText(_glyphs, text.runs(), box.w, box.h, style);
  }
  cached.used = true;

  batch.Flush();
  for (const TextPiece& piece : cached.layout.pieces) {
    const Glyph* glyph = piece.emoji ? _glyphs.Emoji(piece.text, static_cast<int>(std::ceil(piece.height)))
                                     : _glyphs.Text(piece.text, piece.pixelSize, piece.rightToLeft);
    if (!glyph) continue;
    const SDL_Color tint = ToSdlColor(piece.color);
    SDL_SetTextureColorMod(glyph->texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(glyph->texture, tint.a);
    const SDL_FRect destination{box.x + piece.x, box.y + piece.y,
                                piece.emoji ? piece.height : static_cast<float>(glyph->width),
                                piece.emoji ? piece.height : static_cast<float>(glyph->height)};
    SDL_RenderCopyF(target, glyph->texture, nullptr, &destination);
  }
}

void TextRenderer::EndFrame() {
  for (auto it = _layouts.begin(); it != _layouts.end();) {
    if (!it->second.used) {
      it = _layouts.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine
