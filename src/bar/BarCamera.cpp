/*
 * Eases the camera's x towards the target's clamped x, leaving y and z alone.
 */
#include "bar/BarCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace game {

void BarCamera::LateUpdate() {
  if (!_target) return;
  engine::Vector3 position = transform().position();
  const float goal = std::clamp(_target->position().x, _minX, _maxX);
  // Capped at 1 so that a long frame cannot overshoot: at rate 6, 0.05 s gives 0.3 and 0.5 s gives
  // 1.
  const float share = std::min(1.0f, _followRate * engine::Time::deltaTime());
  position.x += (goal - position.x) * share;
  transform().SetPosition(position);
}

}  // namespace game
