#pragma once

#include "engine/media/SpriteDefinition.h"
#include "engine/render/SdlHandles.h"

namespace engine {

/// The rounded rectangle's corner radius as a fraction of its shorter side, when the
/// caller gives no radius in pixels.
inline constexpr float kRoundedCornerFraction = 0.2f;
/// The ring's inner radius as a fraction of its outer one.
inline constexpr float kRingInnerFraction = 0.72f;

/// The corner radius in pixels a rounded rectangle of `width` x `height` pixels is drawn
/// with: `cornerPixels` when given (>= 0), else the default fraction; never more than
/// half the shorter side.
float CornerRadiusFor(int width, int height, float cornerPixels);

/// `shape` filling a `width` x `height` ARGB8888 image in `color` (its alpha ignored),
/// edges anti-aliased by pixel coverage; `cornerRadius` (pixels) is the rounded
/// rectangle's. nullptr when SDL cannot make the surface.
SurfacePtr RasteriseShape(SpriteShape shape, int width, int height, float cornerRadius, SDL_Color color);

}  // namespace engine
