#pragma once

#include "engine/render/SdlHandles.h"

namespace engine {

/// `source` (ARGB8888) resampled to `width` x `height` in integer arithmetic on
/// premultiplied colour: an area average (box filter) on an axis that shrinks, linear
/// between neighbours on one that grows. nullptr when SDL cannot make the surface.
SurfacePtr ScaleImage(const SDL_Surface* source, int width, int height);

/// Multiplies the colour of every pixel of `image` (ARGB8888) by `tint`'s red, green and
/// blue; alpha stays.
void TintImage(SDL_Surface* image, SDL_Color tint);

/// Mirrors `image` (32 bits a pixel) left to right and/or top to bottom, in place.
void MirrorImage(SDL_Surface* image, bool horizontally, bool vertically);

}  // namespace engine
