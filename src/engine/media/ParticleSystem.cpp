/*
 * Runs a particle effect step by step: each Update ages and moves the live particles, drops the
 * expired ones and then emits new ones. Emission comes last, so the dead have already made room
 * under maxParticles and new particles start the frame at their origin. When a non-looping effect
 * runs out, _emitting ends with the cycle while _playing lasts until no particle is left.
 */
#include "engine/media/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kGravity = -9.81f;

}  // namespace

void ParticleSystem::Play() {
  if (_emitting) return;
  _playing = true;
  _emitting = true;
  _cycleStarting = true;
  _cycleTime = 0.0f;
  _emissionDebt = 0.0f;
}

void ParticleSystem::Stop() {
  _playing = false;
  _emitting = false;
}

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Simulate(float seconds) {
  const Vector3 gravityStep(0.0f, kGravity * gravityModifier * seconds, 0.0f);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    // Velocity changes before position, so the move already uses this step's gravity.
    particle.velocity += gravityStep;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (_emitting) EmitFor(seconds);
  if (_playing && !_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::EmitFor(float seconds) {
  if (_cycleStarting) {
    Emit(burstCount);
    _cycleStarting = false;
  }
  // A one-shot effect emits exactly rate x duration, so the last step of its cycle is cut short.
  const float emitting = looping ? seconds : Mathf::Min(seconds, Mathf::Max(duration - _cycleTime, 0.0f));
  // Fractions of a particle carry over between steps: at a rate of 10 and steps of 0.0625 s the
  // debt goes 0.625, then 1.25, so the second step emits one and keeps 0.25.
  _emissionDebt += rateOverTime * emitting;
  const float due = std::floor(_emissionDebt);
  _emissionDebt -= due;
  Emit(static_cast<int>(due));

  _cycleTime += seconds;
  if (_cycleTime < duration) return;
  if (looping) {
    // The overshoot counts towards the next cycle: 5.25 s with a duration of 5 leaves 0.25. A zero
    // duration skips fmod, which would give NaN, and begins a new cycle every step.
    _cycleTime = duration > 0.0f ? std::fmod(_cycleTime, duration) : 0.0f;
    _cycleStarting = true;
  } else {
    _emitting = false;
  }
}

void ParticleSystem::Emit(int count) {
  // Room is negative when maxParticles was lowered below the number alive; the check below then
  // emits nothing.
  const int room = maxParticles - particleCount();
  count = std::min(count, room);
  if (count <= 0) return;
  const Transform& t = transform();
  const Vector3 origin = t.position();
  const Vector3 up = t.up();
  const Vector3 right = t.right();
  const Vector3 forward = t.forward();
  for (int i = 0; i < count; ++i) {
    const float tilt = Random::Range(0.0f, coneAngle) * Mathf::Deg2Rad;
    const float turn = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    const Vector3 sideways = right * std::cos(turn) + forward * std::sin(turn);
    // The sideways vector is perpendicular to up and of unit length, so the direction keeps length
    // one and startSpeed is the true speed at any tilt.
    const Vector3 direction = up * std::cos(tilt) + sideways * std::sin(tilt);
    _particles.push_back(Particle{origin, direction * startSpeed, 0.0f, startLifetime, startSize, startColor});
  }
}

void ParticleSystem::Start() {
  _started = true;
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
  // Until Start has run, playing is left to Start, which checks playOnAwake itself.
  if (_started && playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace engine
