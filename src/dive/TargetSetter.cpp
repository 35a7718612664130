/*
 * Follows the player's aiming state with a zoom and, if asked, with the camera's target.
 * OnStateChange starts both changes, and Update holds the target point at its range while aiming
 * lasts.
 */
#include "dive/TargetSetter.h"

#include "dive/CameraMovement.h"
#include "engine/media/MediaTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

// Start, not Awake: the scene's camera may wake after the player.
void TargetSetter::Start() {
  _mainCamera = engine::Camera::main();
  if (_mainCamera) _defaultFov = _mainCamera->fieldOfView();
}

void TargetSetter::OnStateChange(PlayerMovement::State state) {
  _isAiming = state == PlayerMovement::State::Aiming;
  if (_mainCamera) {
    // Stops a zoom still running, so a quick change of state doesn't leave two tweens writing the
    // field of view.
    engine::Tweens::Kill(*_mainCamera);
    engine::MediaTweens::FieldOfView(*_mainCamera, _isAiming ? _aimigFOV : _defaultFov, _animationTime);
  }
  if (!_aimToTarget) return;
  if (_isAiming) {
    CameraMovement::SetTarget(_targetObject.Get());
  } else {
    CameraMovement::SetPreviousTarget();
  }
}

void TargetSetter::Update() {
  if (!_isAiming || !_targetObject) return;
  _targetObject->SetLocalPosition({0.0f, 0.0f, _maxRange});
}

}  // namespace game
