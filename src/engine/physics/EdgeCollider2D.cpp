#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
  _points = std::move(value);
  ShapeChanged();
}

// Separate two-sided segments rather than a Box2D chain: chains are one-sided in
// Box2D 2.4, and a floor must stop bodies from either side.
void EdgeCollider2D::BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const {
  for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
    ColliderShape edge;
    edge.kind = ColliderShape::Kind::Edge;
    edge.points = {(offset() + _points[i]) * scale, (offset() + _points[i + 1]) * scale};
    out.push_back(std::move(edge));
  }
}

}  // namespace engine
