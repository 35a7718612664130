#pragma once

#include "dive/PlayerMovement.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"

namespace game {

/// The aiming zoom: narrows the main camera's field of view while the player aims and,
/// when asked, has the camera look at a point ahead of this object. The world has no
/// 3D colliders, so the point always sits at the full range ahead.
class TargetSetter : public engine::Behaviour {
 public:
  bool _aimToTarget = false;
  engine::Ref<engine::Transform> _targetObject;
  /// World units ahead of this object.
  float _maxRange = 5.0f;
  /// Degrees while aiming.
  float _aimigFOV = 30.0f;
  /// Seconds of the zoom.
  float _animationTime = 1.0f;

  void OnStateChange(PlayerMovement::State state);
  bool IsAiming() const { return _isAiming; }

  void Start() override;
  void Update() override;

 private:
  float _defaultFov = 60.0f;
  engine::Ref<engine::Camera> _mainCamera;
  bool _isAiming = false;
};

}  // namespace game
