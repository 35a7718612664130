/*
 * Queues a sprite as batch geometry: a shape goes to AddShape, an emoji becomes a textured quad
 * tinted and flipped through its vertices.
 */
#include "engine/render/SpriteMesh.h"

#include "engine/render/GlyphCache.h"

#include <cmath>

namespace engine {

void AddSprite(GeometryBatch& batch, GlyphCache& glyphs, const SpriteDefinition& definition, const QuadFrame& frame,
               SDL_Color color, bool flipX, bool flipY) {
  if (definition.kind == SpriteDefinition::Kind::Shape) {
    AddShape(batch, definition.shape, frame, color);
    return;
  }
  const float width = 2.0f * std::hypot(frame.right.x, frame.right.y);
  const float height = 2.0f * std::hypot(frame.up.x, frame.up.y);
  // One size serves both directions, taken from the longer side and rounded up: 20.2 by 12 asks
  // for 21.
  const int pixels = static_cast<int>(std::ceil(std::max(width, height)));
  if (pixels <= 0) return;
  const Glyph* glyph = glyphs.Emoji(definition.emoji, pixels);
  if (!glyph) return;
  batch.SetTexture(glyph->texture);
  AddTexturedQuad(batch, frame, color, {}, flipX, flipY);
}

}  // namespace engine
