#pragma once

#include "engine/media/SpriteDefinition.h"
#include "engine/render/GeometryBatch.h"

namespace engine {

/// Where a quad lies on the target (pixels, y down): local (a, b) in [-1, 1]² maps to
/// center + a * right + b * up, so `right` and `up` are half the quad's edges.
struct QuadFrame {
  SDL_FPoint center{0.0f, 0.0f};
  SDL_FPoint right{0.0f, 0.0f};
  SDL_FPoint up{0.0f, 0.0f};
  SDL_FPoint At(float a, float b) const {
    return {center.x + a * right.x + b * up.x, center.y + a * right.y + b * up.y};
  }
  /// The axis-aligned frame of `rect` (pixels, y down).
  static QuadFrame FromRect(const SDL_FRect& rect);
};

/// A part of a texture, in texture fractions (0..1, v down).
struct UvRect {
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
};

/// Adds `frame` filled with `color`, untextured.
void AddShapeQuad(GeometryBatch& batch, const QuadFrame& frame, SDL_Color color);
/// Adds the texture part `uv` over `frame`, mirrored as asked; the texture must be set.
void AddTexturedQuad(GeometryBatch& batch, const QuadFrame& frame, SDL_Color color, UvRect uv = {},
                     bool flipX = false, bool flipY = false);
/// Adds the pie of `rect` a radial fill of `amount` shows: starting at `origin` (0
/// bottom, 1 right, 2 top, 3 left), clockwise or not, with texture part `uv`.
void AddRadialFill(GeometryBatch& batch, const SDL_FRect& rect, int origin, bool clockwise, float amount,
                   SDL_Color color, UvRect uv = {});
/// Adds `rect` as nine slices: the outer `borderFraction` of the texture maps to
/// corners of `borderPixels` that keep their size while the middle stretches.
void AddNineSlice(GeometryBatch& batch, const SDL_FRect& rect, SDL_Color color, float borderFraction,
                  float borderPixels);

}  // namespace engine
