#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <span>
#include <vector>

namespace engine {

/// A polyline through a list of points (the harpoon rope), its width and colour
/// blended from the first point to the last.
class LineRenderer : public Behaviour {
 public:
  /// Widths in world units at the first and the last point.
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white;
  Color endColor = Color::white;
  /// Points are world positions when true, else local to this object's transform.
  bool useWorldSpace = true;
  /// Higher orders draw over lower ones at the same distance.
  int sortingOrder = 0;

  int positionCount() const { return static_cast<int>(_positions.size()); }
  /// Grows with points at the origin or drops points from the end.
  void SetPositionCount(int count);
  /// Throws std::out_of_range outside 0..positionCount()-1.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  /// Replaces every point; positionCount() becomes the list's size.
  void SetPositions(std::span<const Vector3> positions);
  std::span<const Vector3> positions() const { return _positions; }

  /// The points in world space, whatever useWorldSpace says: what the renderer draws.
  std::vector<Vector3> WorldPositions() const;

 private:
  std::vector<Vector3> _positions;
};

}  // namespace engine
