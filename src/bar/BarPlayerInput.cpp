/*
 * Turns keys, clicks and the stick into calls on the movement and interaction components. Update
 * handles the key list, sprint and use keys first, then picks one walking source: the stick, else
 * a clicked target. A click stores a world x in _target, later frames steer towards it, and
 * arriving stops the walk and interacts once.
 */
#include "bar/BarPlayerInput.h"

#include "bar/BarPlayerMovement.h"
#include "bar/PlayerInteraction.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"
#include "engine/ui/EventSystem.h"

#include <cmath>

namespace game {

std::optional<float> BarPlayerInput::WorldX(engine::Vector2 screen) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Vector3 near = camera->ScreenToWorldPoint({screen.x, screen.y, 1.0f});
  const engine::Vector3 far = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
  const float depth = transform().position().z;
  const float run = far.z - near.z;
  if (std::abs(run) < 1e-6f) return near.x;
  // Follows the line of sight to the player's depth: near z 0, far z 9 and depth 3 give t = 1/3, a
  // third of the way from near.x to far.x.
  const float t = (depth - near.z) / run;
  return near.x + (far.x - near.x) * t;
}

void BarPlayerInput::Update() {
  if (!_movement || !_interaction) return;
  using engine::Input;
  using engine::Key;
  if (_keyHelp && Input::GetKeyDown(Key::F1)) _keyHelp->SetActive(!_keyHelp->activeSelf());
  _movement->SetTurbo(Input::GetKey(Key::Shift));
  if (Input::GetKeyDown(Key::E) || Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Enter) ||
      Input::GetKeyDown(Key::Up)) {
    _interaction->TryInteract();
  }
  if (Input::GetMouseButtonDown(0) && !engine::EventSystem::IsPointerOverUI(Input::mousePosition())) {
    _target = WorldX(Input::mousePosition());
  }

  const float stick = Input::virtualStick().x;
  if (stick != 0.0f) {
    // The stick drops a clicked target, so letting go does not resume the old walk.
    _target.reset();
    _movement->Move({stick, 0.0f});
    _walking = true;
    return;
  }
  if (_target) {
    const float offset = *_target - transform().position().x;
    // Movement clamps x to exactly _minX or _maxX, so equality ends a walk towards a spot beyond
    // the walkway, which might never come within _arrival.
    if (std::abs(offset) <= _arrival || (offset < 0.0f ? _movement->_minX : _movement->_maxX) == transform().position().x) {
      _target.reset();
      _movement->Move({0.0f, 0.0f});
      _walking = false;
      _interaction->TryInteract();
      return;
    }
    _movement->Move({offset, 0.0f});
    _walking = true;
    return;
  }
  // Only a stop is given when the keys are let go, so the automatic controller can walk.
  if (_walking) {
    _movement->Move({0.0f, 0.0f});
    _walking = false;
  }
}

}  // namespace game
