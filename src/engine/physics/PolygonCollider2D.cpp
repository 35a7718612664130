/*
 * Turns a polygon outline into the convex shapes Box2D accepts. BuildShapes scales the points,
 * drops repeats and makes the winding counter-clockwise, which the helpers rely on; it then emits
 * the ring whole or hands it to Triangulate. SetPoints only stores the outline and reports the
 * change through ShapeChanged.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMaxConvexPoints = 8;  // Box2D's polygon limit

// Positive when o, a, b turn left, zero when they lie on one line: (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float TwiceArea(const std::vector<Vector2>& points) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2 p = points[i];
    const Vector2 q = points[(i + 1) % points.size()];
    sum += p.x * q.y - q.x * p.y;
  }
  return sum;
}

bool IsConvex(const std::vector<Vector2>& ccw) {
  for (std::size_t i = 0; i < ccw.size(); ++i)
    if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < 0.0f) return false;
  return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

ColliderShape Triangle(Vector2 a, Vector2 b, Vector2 c) {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Polygon;
  shape.points = {a, b, c};
  return shape;
}

// Ear clipping of a simple counter-clockwise outline.
void Triangulate(std::vector<Vector2> ring, std::vector<ColliderShape>& out) {
  // Each ear removes one corner: a ring of 6 clipped to the end gives 3 ears plus the last
  // triangle.
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const Vector2 a = ring[(i + n - 1) % n];
      const Vector2 b = ring[i];
      const Vector2 c = ring[(i + 1) % n];
      if (Cross(a, b, c) <= 0.0f) continue;
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        // Points on the border count as inside, so an ear that touches another corner is refused.
        if (InTriangle(ring[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back(Triangle(a, b, c));
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return;  // not a simple outline; keep what was clipped
  }
  out.push_back(Triangle(ring[0], ring[1], ring[2]));
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
  _points = std::move(value);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const {
  std::vector<Vector2> ring;
  ring.reserve(_points.size());
  for (const Vector2 p : _points) {
    const Vector2 q = (offset() + p) * scale;
    // Compared after scaling, since a zero scale on one axis can make distinct neighbours equal.
    if (ring.empty() || !(ring.back() == q)) ring.push_back(q);
  }
  if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
  if (ring.size() < 3) return;
  // A mirroring scale flips the winding: the default square sums to 2, but to -2 at scale (-1, 1),
  // and is then reversed.
  if (TwiceArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
  if (ring.size() <= kMaxConvexPoints && IsConvex(ring)) {
    ColliderShape polygon;
    polygon.kind = ColliderShape::Kind::Polygon;
    polygon.points = std::move(ring);
    out.push_back(std::move(polygon));
    return;
  }
  Triangulate(std::move(ring), out);
}

}  // namespace engine
