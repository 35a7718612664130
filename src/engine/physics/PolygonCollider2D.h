#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A simple polygon (convex or not, either winding) given by its outline. Outlines
/// that are concave or longer than eight points are split into triangles.
class PolygonCollider2D final : public Collider2D {
 public:
  /// Outline points in the collider's own space, relative to the offset.
  const std::vector<Vector2>& points() const { return _points; }
  void SetPoints(std::vector<Vector2> value);

 protected:
  void BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const override;

 private:
  std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
