#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// The result of Physics2D::Raycast; false when nothing was hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  /// The hit collider's body, or nullptr for a collider on no Rigidbody2D.
  Rigidbody2D* rigidbody = nullptr;
  /// World point where the ray met the surface.
  Vector2 point;
  /// Surface normal at the point; against the ray when it starts inside the collider.
  Vector2 normal;
  /// Distance from the origin along the ray (world units).
  float distance = 0.0f;
  /// Distance as a fraction of the distance asked for (0..1).
  float fraction = 0.0f;

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
