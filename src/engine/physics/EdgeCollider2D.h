#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// An open chain of two-sided segments (a sea floor, a wall): it has no inside, so
/// OverlapPoint is always false on it.
class EdgeCollider2D final : public Collider2D {
 public:
  /// Chain points in the collider's own space, relative to the offset; at least two.
  const std::vector<Vector2>& points() const { return _points; }
  void SetPoints(std::vector<Vector2> value);

 protected:
  void BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const override;

 private:
  std::vector<Vector2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
