#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

/// The engine's one random generator (xoshiro128**), identical on every platform for
/// a given seed. Each Runtime seeds it; tests and the command line choose the seed.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  /// An integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  /// A float in [min, max], both ends included.
  static float Range(float min, float max);
  /// A float in [0, 1], both ends included.
  static float value();
  /// A point inside (or on) the unit circle, uniformly over its area.
  static Vector2 insideUnitCircle();
  /// A point inside (or on) the unit sphere, uniformly over its volume.
  static Vector3 insideUnitSphere();
  /// The next raw 32 random bits.
  static std::uint32_t NextUInt();
};

}  // namespace engine
