#pragma once

#include "engine/media/SpriteDefinition.h"
#include "engine/render/MeshShapes.h"

namespace engine {

class GlyphCache;

/// Adds sprite `definition` over `frame`: its emoji from the glyph cache (sized to the
/// frame) or its shape, in `color` (already multiplied by the sprite's own colour).
void AddSprite(GeometryBatch& batch, GlyphCache& glyphs, const SpriteDefinition& definition, const QuadFrame& frame,
               SDL_Color color, bool flipX, bool flipY);

}  // namespace engine
