#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

/// One live particle of a ParticleSystem, in world space.
struct Particle {
  Vector3 position;
  /// World units per second.
  Vector3 velocity;
  /// Seconds since it was emitted; it dies when this reaches lifetime.
  float age = 0.0f;
  float lifetime = 0.0f;
  /// Diameter in world units.
  float size = 1.0f;
  Color color = Color::white;
};

}  // namespace engine
