/*
 * Draws a sprite in one of two ways: a copy of a cached image on whole pixels, or, for a frame
 * SnapToPixels refuses, a quad queued in the batch. DrawSprite makes that choice and gets its
 * image from SpriteImage, which asks the glyph cache for emoji and the shape cache for shapes. The
 * colour goes into the image when it is built, so drawing it applies alpha alone. The direct SDL
 * calls flush the batch first, which keeps them over what was queued earlier.
 */
#include "engine/render/SpriteDrawing.h"

#include "engine/render/GlyphCache.h"
#include "engine/render/ShapeCache.h"

#include <cmath>

namespace engine {
namespace {

// Float residue of the projection stays far below this; a real turn does not.
constexpr float kAxisTolerance = 0.01f;

int RoundToPixels(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// Snapping to 1/64 pulls near-halves onto the half before the final rounding: 10.498 becomes
// 672/64 = 10.5 and gives 11, while 10.49 becomes 671/64 and gives 10.
int SizeInPixels(float pixels) { return RoundToPixels(std::round(pixels * 64.0f) / 64.0f); }

const CachedTexture* SpriteImage(SpriteImages images, const SpriteDefinition& definition, int width, int height,
                                 SDL_Color color, bool flipX, bool flipY, float cornerPixels) {
  if (definition.kind == SpriteDefinition::Kind::Emoji)
    return images.glyphs.Emoji(definition.emoji, width, height, {flipX, flipY, color});
  if (definition.shape == SpriteShape::Rect) return nullptr;
  return images.shapes.Shape(definition.shape, width, height, color, cornerPixels);
}

std::optional<SDL_Rect> SnapToPixels(const QuadFrame& frame, bool& mirrorX, bool& mirrorY) {
  // A quarter turn is refused as well, since `right` then lies along y.
  if (std::abs(frame.right.y) > kAxisTolerance || std::abs(frame.up.x) > kAxisTolerance) return std::nullopt;
  const int width = SizeInPixels(2.0f * std::abs(frame.right.x));
  const int height = SizeInPixels(2.0f * std::abs(frame.up.y));
  if (width <= 0 || height <= 0) return std::nullopt;
  mirrorX = frame.right.x < 0.0f;
  // Target y grows downwards, so an upright frame has a negative `up.y`.
  mirrorY = frame.up.y > 0.0f;
  // The corner comes from the rounded size: a centre of 20.3 with width 11 gives 14.8, so the
  // rectangle starts at 15.
  return SDL_Rect{RoundToPixels(frame.center.x - static_cast<float>(width) * 0.5f),
                  RoundToPixels(frame.center.y - static_cast<float>(height) * 0.5f), width, height};
}

void CopyImage(GeometryBatch& batch, const CachedTexture& image, const SDL_Rect& rect, Uint8 alpha) {
  batch.Flush();
  if (alpha == 255) {
    SDL_RenderCopy(batch.renderer(), image.texture, nullptr, &rect);
    return;
  }
  // Cached textures rest unmodulated, as the textured geometry that shares them expects.
  SDL_SetTextureAlphaMod(image.texture, alpha);
  SDL_RenderCopy(batch.renderer(), image.texture, nullptr, &rect);
  SDL_SetTextureAlphaMod(image.texture, 255);
}

void FillRect(GeometryBatch& batch, const SDL_Rect& rect, SDL_Color color) {
  batch.Flush();
  SDL_Renderer* renderer = batch.renderer();
  // An opaque fill is a plain store; only a translucent one needs blending.
  if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer, &rect);
  // The translucent path sets no mode of its own and relies on blending being the resting state.
  if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void DrawSprite(GeometryBatch& batch, SpriteImages images, const SpriteDefinition& definition, const QuadFrame& frame,
                SDL_Color color, bool flipX, bool flipY, float cornerPixels) {
  if (color.a == 0) return;
  const bool emoji = definition.kind == SpriteDefinition::Kind::Emoji;
  const bool plainRect = !emoji && definition.shape == SpriteShape::Rect;
  bool mirrorX = false;
  bool mirrorY = false;
  if (const std::optional<SDL_Rect> rect = SnapToPixels(frame, mirrorX, mirrorY)) {
    if (plainRect) {
      FillRect(batch, *rect, color);
      return;
    }
    // A flipped sprite on a mirrored frame cancels out to an unmirrored image, hence the
    // inequality.
    if (const CachedTexture* image = SpriteImage(images, definition, rect->w, rect->h, color, flipX != mirrorX,
                                                 flipY != mirrorY, cornerPixels))
      CopyImage(batch, *image, *rect, color.a);
    return;
  }
  if (plainRect) {
    AddShapeQuad(batch, frame, color);
    return;
  }
  // Turned: the image at the frame's size, mapped onto its corners.
  const int width = SizeInPixels(2.0f * std::hypot(frame.right.x, frame.right.y));
  const int height = SizeInPixels(2.0f * std::hypot(frame.up.x, frame.up.y));
  // Frames that round to zero pixels also get here, because SnapToPixels rejects them; a plain
  // rectangle was queued above, but an image needs at least one pixel each way.
  if (width <= 0 || height <= 0) return;
  // Only the sprite's own flips go into the image here; the frame's corners carry any mirroring of
  // the frame.
  const CachedTexture* image = SpriteImage(images, definition, width, height, color, flipX, flipY, cornerPixels);
  if (!image) return;
  batch.SetTexture(image->texture);
  AddTexturedQuad(batch, frame, SDL_Color{255, 255, 255, color.a});
}

}  // namespace engine
