#pragma once

#include "engine/media/SpriteDefinition.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/TextureCache.h"

#include <optional>

namespace engine {

class GlyphCache;
class ShapeCache;

/// The caches sprites are drawn from.
struct SpriteImages {
  GlyphCache& glyphs;
  ShapeCache& shapes;
};

/// The whole pixels an axis-aligned `frame` covers: its size rounded first, then its
/// corner, so a moving sprite keeps its size. A frame whose own axes are mirrored sets
/// `mirrorX` / `mirrorY`. nullopt for a turned (or empty) frame.
std::optional<SDL_Rect> SnapToPixels(const QuadFrame& frame, bool& mirrorX, bool& mirrorY);

/// A drawn size in whole pixels; float noise below 1/64 of a pixel is ignored, so a
/// size of n + 0.5 does not flicker between two images as a sprite moves.
int SizeInPixels(float pixels);

/// The image DrawSprite copies for `definition` at exactly `width` x `height` pixels,
/// built now if it is not cached; nullptr for a plain rectangle (a fill) or when
/// nothing can be drawn.
const CachedTexture* SpriteImage(SpriteImages images, const SpriteDefinition& definition, int width, int height,
                                 SDL_Color color, bool flipX, bool flipY, float cornerPixels = -1.0f);

/// Copies `image` (already mirrored and tinted) onto `rect` at `alpha`, after what
/// `batch` has queued; the texture is left unmodulated.
void CopyImage(GeometryBatch& batch, const CachedTexture& image, const SDL_Rect& rect, Uint8 alpha);

/// Fills `rect` with `color` after what `batch` has queued.
void FillRect(GeometryBatch& batch, const SDL_Rect& rect, SDL_Color color);

/// Draws sprite `definition` over `frame` in `color` (already multiplied by the sprite's
/// own colour): an axis-aligned frame as a copy of an image at its exact pixel size,
/// pre-mirrored and pre-tinted; a turned one as a textured quad. `cornerPixels` (>= 0)
/// overrides a rounded rectangle's corner radius.
void DrawSprite(GeometryBatch& batch, SpriteImages images, const SpriteDefinition& definition, const QuadFrame& frame,
                SDL_Color color, bool flipX, bool flipY, float cornerPixels = -1.0f);

}  // namespace engine
