/*
 * Turns the size and offset into one four-point polygon, and rebuilds it when the size changes.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 value) {
  _size = value;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const {
  const Vector2 half = _size * 0.5f;
  ColliderShape box;
  box.kind = ColliderShape::Kind::Polygon;
  // Size (2, 1) with no offset and unit scale gives corners from (-1, -0.5) to (1, 0.5).
  for (const Vector2 corner : {Vector2(-half.x, -half.y), Vector2(half.x, -half.y), Vector2(half.x, half.y), Vector2(-half.x, half.y)})
    box.points.push_back((offset() + corner) * scale);
  out.push_back(std::move(box));
}

}  // namespace engine
