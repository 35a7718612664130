/*
 * Steps a damped spring, velocity before value, and resets its motion while keeping its settings.
 */
#include "dive/Spring.h"

namespace game {

void Spring::Update(float deltaTime) {
  _velocity += (_strength * (_target - _value) - _velocity * _damper) * deltaTime;
  _value += _velocity * deltaTime;
}

void Spring::Reset() {
  _velocity = 0.0f;
  _value = 0.0f;
}

}  // namespace game
