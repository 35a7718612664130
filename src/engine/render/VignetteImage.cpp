/*
 * Blends an elliptical border of one colour over the target from a texture kept between frames.
 * Draw first has Prepare build the texture and a table of pixel radii, which depend on the size
 * alone. It then calls Paint if the look differs from the last one painted, and copies the four
 * strips around the clear middle. A new look thus costs one table lookup per painted pixel, with
 * no square roots.
 */
#include "engine/render/VignetteImage.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

constexpr int kRadiusSteps = 4096;

bool SameLook(float a, float b) { return std::abs(a - b) < 1e-6f; }

// The rectangle, centred on the target, that lies wholly inside the clear ellipse.
SDL_Rect ClearMiddle(PixelSize size, float inner) {
  // Full intensity leaves no clear ellipse. With an empty rectangle at the centre, the strips
  // above and below cover the whole target.
  if (inner <= 0.0f) return {size.width / 2, size.height / 2, 0, 0};
  // The ellipse's semi-axes are the half sides times sqrt 2 times inner; its inscribed
  // rectangle has half sides of inner times the target's. One pixel spare for rounding.
  const int halfWidth = std::max(0, static_cast<int>(std::floor(inner * static_cast<float>(size.width) * 0.5f)) - 1);
  const int halfHeight = std::max(0, static_cast<int>(std::floor(inner * static_cast<float>(size.height) * 0.5f)) - 1);
  // A 200 by 100 target with `inner` 0.5 gives half sides of 49 and 24, so the rectangle starts at
  // (51, 26) and measures 98 by 48.
  return {size.width / 2 - halfWidth, size.height / 2 - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

// The parts of the target outside `clear`: above, below, left and right of it.
std::array<SDL_Rect, 4> AroundMiddle(PixelSize size, const SDL_Rect& clear) {
  // The side strips span just the height of `clear`, so no pixel lies in two strips and gets
  // blended twice.
  return {{{0, 0, size.width, clear.y},
           {0, clear.y + clear.h, size.width, size.height - clear.y - clear.h},
           {0, clear.y, clear.x, clear.h},
           {clear.x + clear.w, clear.y, size.width - clear.x - clear.w, clear.h}}};
}

}  // namespace

bool VignetteImage::Prepare(PixelSize size) {
  if (_texture && size == _size) return true;
  _texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.width,
                                   size.height));
  // The default look has intensity -1, which no look built by Draw can match, so a new texture
  // counts as unpainted.
  _painted = {};
  if (!_texture) {
    Log::Warning("No vignette image ({}); drawing none.", SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_BLEND);
  _size = size;
  _radii.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
  const float cx = static_cast<float>(size.width) * 0.5f;
  const float cy = static_cast<float>(size.height) * 0.5f;
  const float rx = cx * std::numbers::sqrt2_v<float>;
  const float ry = cy * std::numbers::sqrt2_v<float>;
  for (int y = 0; y < size.height; ++y) {
    const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
    for (int x = 0; x < size.width; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
      const float radius = std::sqrt(dx * dx + dy * dy);
      // The cap keeps each entry a valid index into Paint's table of kRadiusSteps + 1 pixels.
      _radii[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x)] =
          static_cast<std::uint16_t>(std::min(kRadiusSteps, static_cast<int>(std::lround(radius * kRadiusSteps))));
    }
  }
  return true;
}

void VignetteImage::Paint(const Look& look, const SDL_Rect& clear) {
  // Alpha at each radius step: smoothstep from the inner radius over the feather.
  const float inner = 1.0f - look.intensity;
  // The floor keeps the division by `feather` defined when smoothness is 0.
  const float feather = std::max(look.smoothness, 0.02f);
  std::array<std::uint32_t, kRadiusSteps + 1> pixelAt{};
  const std::uint32_t rgb = (std::uint32_t{look.color.r} << 16u) | (std::uint32_t{look.color.g} << 8u) | look.color.b;
  for (int step = 0; step <= kRadiusSteps; ++step) {
    // With inner 0.5 and feather 0.25, step 2560 is radius 0.625, so t is 0.5 and the smoothstep
    // 0.5: a colour alpha of 200 becomes 100.
    const float t = std::clamp((static_cast<float>(step) / kRadiusSteps - inner) / feather, 0.0f, 1.0f);
    const float alpha = t * t * (3.0f - 2.0f * t) * static_cast<float>(look.color.a);
    pixelAt[static_cast<std::size_t>(step)] = (static_cast<std::uint32_t>(std::lround(alpha)) << 24u) | rgb;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(_texture.get(), nullptr, &pixels, &pitch) != 0) return;
  for (const SDL_Rect& part : AroundMiddle(_size, clear))
    for (int y = part.y; y < part.y + part.h; ++y) {
      // The pitch counts bytes and may exceed four times the width, so rows are found by byte
      // offset before the cast to pixels.
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
      const std::uint16_t* radii = &_radii[static_cast<std::size_t>(y) * static_cast<std::size_t>(_size.width)];
      for (int x = part.x; x < part.x + part.w; ++x) row[x] = pixelAt[radii[x]];
    }
  SDL_UnlockTexture(_texture.get());
  // Recorded only after the pixels are written; when the lock fails, the old look stays and the
  // next Draw tries again.
  _painted = look;
}

void VignetteImage::Draw(PixelSize size, float intensity, float smoothness, SDL_Color color) {
  if (intensity <= 0.0f || size.width <= 0 || size.height <= 0 || color.a == 0) return;
  if (!Prepare(size)) return;
  const Look look{std::min(intensity, 1.0f), smoothness, color};
  const SDL_Rect clear = ClearMiddle(size, 1.0f - look.intensity);
  const bool same = SameLook(look.intensity, _painted.intensity) && SameLook(look.smoothness, _painted.smoothness) &&
                    look.color.r == _painted.color.r && look.color.g == _painted.color.g &&
                    look.color.b == _painted.color.b && look.color.a == _painted.color.a;
  if (!same) Paint(look, clear);
  for (const SDL_Rect& part : AroundMiddle(size, clear))
    if (part.w > 0 && part.h > 0) SDL_RenderCopy(_renderer, _texture.get(), &part, &part);
}

}  // namespace engine
