#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// One point of a collision, in world space.
struct ContactPoint2D {
  Vector2 point;
  /// Unit normal pointing from the incoming collider towards the receiving one (the
  /// direction the receiver is pushed).
  Vector2 normal;
};

}  // namespace engine
