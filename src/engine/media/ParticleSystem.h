#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/media/Particle.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

/// Emits and moves simple particles in game time (bubbles, sparks, confetti) for the
/// renderer to draw as small sprites. Particles are emitted at the object's position,
/// along its up axis spread over a cone, and then move on their own in world space.
/// Directions come from engine::Random, so a seeded run repeats exactly.
///
/// A cycle lasts `duration` seconds: it opens with `burstCount` particles, then emits
/// `rateOverTime` per second. A looping system starts a new cycle at each end; a
/// non-looping one stops emitting and stops playing once its last particle died.
class ParticleSystem : public Behaviour {
 public:
  /// Seconds per emission cycle.
  float duration = 5.0f;
  bool looping = true;
  /// Plays before the first Update, and again whenever the object is re-enabled.
  bool playOnAwake = true;
  /// Seconds each particle lives.
  float startLifetime = 5.0f;
  /// World units per second at emission.
  float startSpeed = 5.0f;
  /// Diameter in world units.
  float startSize = 1.0f;
  Color startColor = Color::white;
  /// Multiplies the world's gravity (9.81 units/s² downwards); negative makes particles rise.
  float gravityModifier = 0.0f;
  /// Emission skips particles beyond this many alive.
  int maxParticles = 1000;
  /// Particles per second.
  float rateOverTime = 10.0f;
  /// Particles emitted at once when each cycle begins.
  int burstCount = 0;
  /// Half-angle in degrees of the cone around the up axis that directions spread over;
  /// 0 emits straight up, 180 in every direction.
  float coneAngle = 25.0f;
  /// The sprite drawn for each particle; empty draws a plain dot.
  std::string sprite;

  /// Starts emitting from a new cycle; does nothing while already emitting.
  void Play();
  /// Stops emitting; the particles alive keep moving until they die.
  void Stop();
  /// Removes every particle at once.
  void Clear();
  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _emitting; }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  /// The live particles; valid until the next Update, Play or Clear.
  std::span<const Particle> particles() const { return _particles; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Simulate(float seconds);
  void Emit(int count);
  void EmitFor(float seconds);

  std::vector<Particle> _particles;
  bool _playing = false;
  bool _emitting = false;
  bool _cycleStarting = false;
  bool _started = false;
  float _cycleTime = 0.0f;
  float _emissionDebt = 0.0f;
};

}  // namespace engine
