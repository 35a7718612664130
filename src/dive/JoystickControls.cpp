/*
 * Polls the current touch in either the frame or the physics step and turns it into start, move
 * and end events. The touch-down point and the current point are both tested against the base,
 * each with its own radius.
 */
#include "dive/JoystickControls.h"

#include "dive/BetterTouch.h"
#include "engine/core/Transform.h"

namespace game {

engine::Subscription JoystickControls::AddOnMoveListener(std::function<void(engine::Vector2)> action) {
  return _events._onMove.Subscribe(std::move(action));
}

void JoystickControls::RemoveOnMoveListener() { _events._onMove.Clear(); }

void JoystickControls::Update() {
  if (!_fixedUpdate) UpdateJoystick();
}

void JoystickControls::FixedUpdate() {
  if (_fixedUpdate) UpdateJoystick();
}

void JoystickControls::UpdateJoystick() {
  if (!IsActive) return;
  const engine::Touch touch = BetterTouch::CurrentTouch();
  const engine::Vector2 position = touch.position;
  const engine::Vector3 base3 = transform().position();
  engine::Vector2 base{base3.x, base3.y};
  if (touch.phase == engine::TouchPhase::Began) {
    // The start is stored even when it misses. With a radius of 200, a touch that lands 250 away
    // cannot steer a base that stays put, even if dragged inside.
    _touchStartPosition = position;
    if (engine::Vector2::Distance(position, base) > _radius) return;
    _events._onTouchStart.Invoke(position);
    if (!_fixed) {
      transform().SetPosition({position.x, position.y, base3.z});
      base = position;
    }
  }
  if (engine::Vector2::Distance(_touchStartPosition, base) <= _radius &&
      engine::Vector2::Distance(position, base) <= _maxRadius) {
    _isInRange = true;
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      _events._onTouchEnd.Invoke(position);
      return;
    }
    const engine::Vector2 origin =
        engine::Vector2::Distance(position, base) < _updateStartPositionRadius ? _touchPreviousPosition : base;
    // With an update radius of 0 the base is always the origin: base (100, 100) and touch (130,
    // 100) send (30, 0).
    _events._onMove.Invoke(position - origin);
    _touchPreviousPosition = position;
  } else if (_isInRange) {
    _events._onTouchEnd.Invoke(position);
    // Clearing the flag makes leaving the range send one end event, not one per step.
    _isInRange = false;
  }
}

}  // namespace game
