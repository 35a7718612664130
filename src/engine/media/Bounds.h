#pragma once

#include "engine/math/Vector3.h"

#include <array>

namespace engine {

/// An axis-aligned box in world space by its centre and half sizes.
struct Bounds {
  Vector3 center;
  /// Half the size along each axis; never negative.
  Vector3 extents;

  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr Vector3 size() const { return extents * 2.0f; }

  /// The eight corners, for projecting the box.
  constexpr std::array<Vector3, 8> Corners() const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {Vector3(lo.x, lo.y, lo.z), Vector3(hi.x, lo.y, lo.z), Vector3(lo.x, hi.y, lo.z), Vector3(hi.x, hi.y, lo.z),
            Vector3(lo.x, lo.y, hi.z), Vector3(hi.x, lo.y, hi.z), Vector3(lo.x, hi.y, hi.z), Vector3(hi.x, hi.y, hi.z)};
  }
};

}  // namespace engine
