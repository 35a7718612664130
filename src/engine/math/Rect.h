#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// An axis-aligned rectangle by its minimum corner and size. With y up the minimum
/// corner is the bottom-left one. Sizes are expected non-negative.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float xMinValue, float yMinValue, float widthValue, float heightValue)
      : x(xMinValue), y(yMinValue), width(widthValue), height(heightValue) {}
  constexpr Rect(Vector2 minCorner, Vector2 extent) : x(minCorner.x), y(minCorner.y), width(extent.x), height(extent.y) {}

  static const Rect zero;

  /// The rectangle spanning the two corners' coordinates.
  static constexpr Rect MinMaxRect(float xMinValue, float yMinValue, float xMaxValue, float yMaxValue) {
    return Rect(xMinValue, yMinValue, xMaxValue - xMinValue, yMaxValue - yMinValue);
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return Vector2(x, y); }
  constexpr Vector2 max() const { return Vector2(x + width, y + height); }
  constexpr Vector2 center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }
  constexpr Vector2 size() const { return Vector2(width, height); }
  /// The minimum corner.
  constexpr Vector2 position() const { return Vector2(x, y); }

  /// True for points inside, the min edges included and the max edges excluded, so
  /// rectangles that tile a plane share no point.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  /// True when the two share some area (touching edges do not overlap).
  constexpr bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }

  /// Exact comparison of the four fields.
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
