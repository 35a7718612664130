#include "engine/render/ShapeImages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Coverage of a pixel whose centre lies `distance` pixels outside an edge (negative: inside).
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Distance from (x, y), relative to the centre, to the ellipse of semi-axes a and b:
// its implicit function over the function's gradient, close for the sizes drawn.
float EllipseDistance(float x, float y, float a, float b) {
  const float f = x * x / (a * a) + y * y / (b * b) - 1.0f;
  const float gx = 2.0f * x / (a * a);
  const float gy = 2.0f * y / (b * b);
  const float gradient = std::sqrt(gx * gx + gy * gy);
  return gradient > 0.0f ? f / gradient : -std::min(a, b);
}

// Signed distance from (x, y), relative to the centre, to a rectangle of half extents
// hx, hy whose corners are rounded by r.
float RoundedBoxDistance(float x, float y, float hx, float hy, float r) {
  const float qx = std::abs(x) - (hx - r);
  const float qy = std::abs(y) - (hy - r);
  const float ox = std::max(qx, 0.0f);
  const float oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

float CornerRadiusFor(int width, int height, float cornerPixels) {
  const float shorter = static_cast<float>(std::min(width, height));
  const float radius = cornerPixels >= 0.0f ? cornerPixels : kRoundedCornerFraction * shorter;
  return std::clamp(radius, 0.0f, shorter * 0.5f);
}

SurfacePtr RasteriseShape(SpriteShape shape, int width, int height, float cornerRadius, SDL_Color color) {
  if (width <= 0 || height <= 0) return nullptr;
  SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!image) return image;
  const std::uint32_t rgb = (std::uint32_t{color.r} << 16u) | (std::uint32_t{color.g} << 8u) | color.b;
  const float hx = static_cast<float>(width) * 0.5f;
  const float hy = static_cast<float>(height) * 0.5f;
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(hx, hy));
  auto coverageAt = [&](float x, float y) {
    switch (shape) {
      case SpriteShape::Rect:
        return 1.0f;
      case SpriteShape::RoundedRect:
        return Coverage(RoundedBoxDistance(x, y, hx, hy, radius));
      case SpriteShape::Circle:
        return Coverage(EllipseDistance(x, y, hx, hy));
      case SpriteShape::Ring:
        return std::min(Coverage(EllipseDistance(x, y, hx, hy)),
                        1.0f - Coverage(EllipseDistance(x, y, hx * kRingInnerFraction, hy * kRingInnerFraction)));
    }
    return 0.0f;
  };
  const std::uint32_t opaque = 0xFF000000u | rgb;
  // Only the corner squares of a rounded rectangle need the distance; the rest is solid.
  const int cornerSpan = static_cast<int>(std::ceil(radius)) + 1;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(image->pixels) + y * image->pitch);
    const float py = static_cast<float>(y) + 0.5f - hy;
    const bool cornerRow = y < cornerSpan || y >= height - cornerSpan;
    for (int x = 0; x < width; ++x) {
      const bool solid = shape == SpriteShape::Rect ||
                         (shape == SpriteShape::RoundedRect && (!cornerRow || (x >= cornerSpan && x < width - cornerSpan)));
      if (solid) {
        row[x] = opaque;
        continue;
      }
      const float coverage = coverageAt(static_cast<float>(x) + 0.5f - hx, py);
      const auto alpha = static_cast<std::uint32_t>(std::lround(coverage * 255.0f));
      row[x] = (alpha << 24u) | rgb;
    }
  }
  return image;
}

}  // namespace engine
