/*
 * Each frame turns the last input given to Move into a clamped step along x, then charges or cools
 * the turbo meter and reports it.
 */
#include "bar/BarPlayerMovement.h"

#include "engine/core/GameObject.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void BarPlayerMovement::Move(engine::Vector2 input) {
  _input = input;
  _onMove(input);
}

void BarPlayerMovement::Update() {
  const float dt = engine::Time::deltaTime();
  const bool sprinting = _turbo && !_turboBlocked;
  _velocity = _input.normalized().x * _speed * (sprinting ? _turboModifier : 1.0f);
  engine::Transform& self = transform();
  engine::Vector3 position = self.position();
  position.x = std::clamp(position.x + _velocity * dt, _minX, _maxX);
  self.SetPosition(position);

  const bool moving = _velocity != 0.0f;
  _meter += sprinting && moving ? dt / _maxTurboTime : -dt / _turboCooldown;
  // The block changes only at the two ends: set at 1, it holds through the whole cooldown to 0 (4
  // s by default), even with turbo held.
  if (_meter >= 1.0f) {
    _meter = 1.0f;
    _turboBlocked = true;
  } else if (_meter <= 0.0f) {
    _meter = 0.0f;
    _turboBlocked = false;
  }
  _onTurboProgress(_meter);
}

}  // namespace game
