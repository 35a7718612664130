#pragma once

#include "dive/JoystickControls.h"
#include "dive/HarpoonRotator.h"
#include "dive/KnifeButton.h"
#include "dive/PlayerHarpoon.h"
#include "dive/PlayerMovement.h"
#include "dive/TurboControl.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The dive on a keyboard: WASD or the arrows steer through the joystick's own events
/// (diagonals as long as straight lines), Shift holds turbo, E uses, Q aims, Space fires
/// and F1 shows the key list. While aiming, the mouse pointer aims the gun. A finger or
/// the mouse on the joystick wins over the keys.
class DiveKeyboard : public engine::Behaviour {
 public:
  engine::Ref<JoystickControls> _joystick;
  engine::Ref<TurboControl> _turbo;
  engine::Ref<KnifeButton> _use;
  engine::Ref<PlayerMovement> _movement;
  engine::Ref<engine::GameObject> _keyHelp;
  engine::Ref<PlayerHarpoon> _harpoon;
  engine::Ref<HarpoonRotator> _rotator;
  /// Screen pixels the stick is pushed by a key, so the stick view shows it fully out.
  float _stickLength = 110.0f;

  void Update() override;

 private:
  void AimWithTheMouse();
  bool _steering = false;
  bool _turboHeld = false;
  engine::Vector2 _lastMouse;
};

}  // namespace game
