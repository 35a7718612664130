#include "dive/DiveKeyboard.h"

#include "dive/BetterTouch.h"
#include "engine/input/Input.h"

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
  if (_turbo && turbo != _turboHeld) _turbo->SetTurbo(turbo);
  _turboHeld = turbo;
  if (_use && Input::GetKeyDown(Key::E)) _use->Invoke();
  if (_movement && Input::GetKeyDown(Key::Q)) _movement->ToggleState();
  if (_keyHelp && Input::GetKeyDown(Key::F1)) _keyHelp->SetActive(!_keyHelp->activeSelf());
}

}  // namespace game
