/*
 * Reads the keys once a frame and passes them to the dive's controls, skipping a control whose
 * reference is unset. _steering and _turboHeld carry the last frame's state, so a release or a
 * change is reported once.
 */
#include "dive/DiveKeyboard.h"

#include "dive/BetterTouch.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"

namespace game {

void DiveKeyboard::Update() {
  using engine::Input;
  using engine::Key;
  const engine::Vector2 stick = Input::virtualStick();
  if (_joystick && !BetterTouch::IsTouching()) {
    if (stick != engine::Vector2::zero) {
      _joystick->_events._onMove.Invoke(stick * _stickLength);
      _steering = true;
    } else if (_steering) {
      _joystick->_events._onTouchEnd.Invoke(engine::Vector2::zero);
      _steering = false;
    }
  }
  const bool turbo = Input::GetKey(Key::Shift);
  // Passing on just the changes leaves a turbo set by other means alone between presses.
  if (_turbo && turbo != _turboHeld) _turbo->SetTurbo(turbo);
  _turboHeld = turbo;
  if (_use && Input::GetKeyDown(Key::E)) _use->Invoke();
  if (_movement && Input::GetKeyDown(Key::Q)) _movement->ToggleState();
  if (_harpoon && Input::GetKeyDown(Key::Space)) _harpoon->Fire();
  AimWithTheMouse();
  if (_keyHelp && Input::GetKeyDown(Key::F1)) _keyHelp->SetActive(!_keyHelp->activeSelf());
}

void DiveKeyboard::AimWithTheMouse() {
  const engine::Vector2 mouse = engine::Input::mousePosition();
  const bool moved = mouse != _lastMouse;
  // Stored before the early returns, so movement from before aiming does not count as new once
  // aiming starts.
  _lastMouse = mouse;
  if (!moved || !_rotator || !_movement || _movement->state() != PlayerMovement::State::Aiming) return;
  if (BetterTouch::IsTouching()) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 gun = camera->WorldToScreenPoint(_rotator->transform().position());
  // Gun at (400, 300) and pointer at (500, 350) give (100, 50).
  _rotator->OnJoystickMove({mouse.x - gun.x, mouse.y - gun.y});
}

}  // namespace game
