#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

/// One primitive of a collider, in the collider's own space with its scale applied.
/// A collider is one or several of these.
struct ColliderShape {
  enum class Kind { Circle, Polygon, Edge };
  Kind kind = Kind::Circle;
  /// Circle centre and radius.
  Vector2 center;
  float radius = 0.0f;
  /// Polygon: 3 to 8 convex points. Edge: the 2 end points (two-sided).
  std::vector<Vector2> points;
  /// Multiplies the collider's density, for primitives that overlap (a capsule's caps).
  float densityScale = 1.0f;
};

}  // namespace engine
