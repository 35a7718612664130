/*
 * Builds one circle from the radius and offset, and rebuilds it when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/math/Mathf.h"

namespace engine {

void CircleCollider2D::SetRadius(float value) {
  _radius = value;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const {
  ColliderShape circle;
  circle.kind = ColliderShape::Kind::Circle;
  circle.center = offset() * scale;
  // The shape stays round under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5.
  circle.radius = _radius * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.y));
  out.push_back(std::move(circle));
}

}  // namespace engine
