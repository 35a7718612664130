#include "engine/physics/CapsuleCollider2D.h"

#include "engine/math/Mathf.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 value) {
  _size = value;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
  _direction = value;
  ShapeChanged();
}

// Box2D has no capsule: two caps and the box between their centres. Each cap is half
// inside the box, so the caps count half density and the mass matches the stadium.
void CapsuleCollider2D::BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const {
  const Vector2 size(Mathf::Abs(_size.x * scale.x), Mathf::Abs(_size.y * scale.y));
  const Vector2 center = offset() * scale;
  const bool vertical = _direction == CapsuleDirection2D::Vertical;
  const float width = vertical ? size.x : size.y;
  const float length = vertical ? size.y : size.x;
  const float radius = width * 0.5f;
  const float halfSegment = (length - width) * 0.5f;
  if (halfSegment <= 0.0f) {
    ColliderShape circle;
    circle.kind = ColliderShape::Kind::Circle;
    circle.center = center;
    circle.radius = radius;
    out.push_back(std::move(circle));
    return;
  }
  const Vector2 axis = vertical ? Vector2(0.0f, halfSegment) : Vector2(halfSegment, 0.0f);
  const Vector2 across = vertical ? Vector2(radius, 0.0f) : Vector2(0.0f, radius);
  for (const Vector2 end : {center - axis, center + axis}) {
    ColliderShape cap;
    cap.kind = ColliderShape::Kind::Circle;
    cap.center = end;
    cap.radius = radius;
    cap.densityScale = 0.5f;
    out.push_back(std::move(cap));
  }
  ColliderShape box;
  box.kind = ColliderShape::Kind::Polygon;
  box.points = {center - axis - across, center - axis + across, center + axis + across, center + axis - across};
  out.push_back(std::move(box));
}

}  // namespace engine
