#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine::detail {

/// The offsets a shake passes through: `vibrato` turns per second, each away from the
/// previous one by 180 degrees give or take `randomness`, within `strength` on each
/// axis, shrinking to nothing towards the end when fading out; the last offset is zero.
class ShakePath {
 public:
  ShakePath(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);
  /// The offset at eased progress `t` in [0, 1], moving in straight lines between the turns.
  Vector3 At(float t) const;

 private:
  std::vector<Vector3> _points;
};

}  // namespace engine::detail
