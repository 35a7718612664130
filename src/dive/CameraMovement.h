#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace game {

/// The smoothed camera follower: each physics step the camera eases towards its target
/// plus an offset, per axis or held at its default position. One per scene, reached
/// through the static operations; calls without an instance do nothing.
class CameraMovement : public engine::Behaviour {
 public:
  /// The object whose local position the shake moves (a child, so the follow is unaffected).
  engine::Ref<engine::Transform> _camera;
  bool _takeTargetX = true;
  bool _takeTargetY = true;
  bool _takeTargetZ = false;
  /// Derive the offset from the placement in the scene when created.
  bool _takeCurrent = false;
  engine::Ref<engine::Transform> _target;
  /// Camera position minus target position.
  engine::Vector3 _offset{0.0f, 0.0f, -10.0f};
  /// Seconds of the critically damped follow.
  float _smoothTime = 0.3f;

  /// False blocks target changes (process-wide, true at start).
  static bool CanChangeTransform;
  static CameraMovement* Instance();
  static float SmoothTime();
  static bool TakeTargetY();
  static void SetTakeTargetY(bool value);

  /// Follows `target`, remembering the current one as the previous target.
  static void SetTarget(engine::Transform* target);
  /// Follows the previous target again (two calls swap back and forth).
  static void SetPreviousTarget();
  /// A second point of interest; while set the camera aims halfway between the two.
  static void SetOtherTarget(engine::Transform* target);
  /// Puts the camera at once where it would follow `target` (or a point) to.
  static void MoveToTarget(const engine::Transform& target);
  static void MoveToTarget(engine::Vector3 position);
  static void StartShake(float strength);
  static void StopShake();
  /// Tweens the rotation to `eulerAngles` over SmoothTime.
  static void Rotate(engine::Vector3 eulerAngles);
  static void DefaultRotation();

  engine::Transform* Target() const { return _target.Get(); }
  engine::Transform* PreviousTarget() const { return _previousTarget.Get(); }
  /// Where the camera heads for a target at `point`.
  engine::Vector3 FollowPosition(engine::Vector3 point) const;

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Quaternion _defaultRotation;
  engine::Vector3 _defaultPosition;
  engine::Vector3 _velocity;
  engine::Ref<engine::Transform> _previousTarget;
  engine::Ref<engine::Transform> _otherTarget;
  engine::Tween _shakeTween;
};

}  // namespace game
