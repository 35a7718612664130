/*
 * One registered instance serves all static calls and eases its own transform towards a goal in
 * FixedUpdate. FollowPosition computes that goal for both the smooth follow and the instant jump,
 * so the two agree on where the camera belongs. Shaking moves a separate child transform, and
 * rotation runs on tweens, so neither disturbs the followed position.
 */
#include "dive/CameraMovement.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

#include <limits>

namespace game {

namespace {

engine::Ref<CameraMovement> gInstance;

}  // namespace

bool CameraMovement::CanChangeTransform = true;

namespace {
// Static state outlives a scene, so the reset restores both the instance and the permission flag.
const engine::ProcessWideReset gReset{[] {
  gInstance = nullptr;
  CameraMovement::CanChangeTransform = true;
}};
}  // namespace

CameraMovement* CameraMovement::Instance() { return gInstance.Get(); }

float CameraMovement::SmoothTime() { return gInstance ? gInstance->_smoothTime : 0.3f; }

bool CameraMovement::TakeTargetY() { return gInstance && gInstance->_takeTargetY; }

void CameraMovement::SetTakeTargetY(bool value) {
  if (gInstance) gInstance->_takeTargetY = value;
}

void CameraMovement::Awake() {
  gInstance = this;
  _defaultRotation = transform().rotation();
  const engine::Vector3 target = _target ? _target->position() : engine::Vector3::zero;
  // A camera at (2, 3, -10) with its target at (2, 1, 0) gets the offset (0, 2, -10). The offset
  // must be settled before the default position is built from it.
  if (_takeCurrent) _offset = transform().position() - target;
  _defaultPosition = target + _offset;
}

void CameraMovement::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

engine::Vector3 CameraMovement::FollowPosition(engine::Vector3 point) const {
  const engine::Vector3 follow = point + _offset;
  // An axis that is not followed stays at its value from Awake: a target starting at z 0 with
  // offset -10 keeps the camera at z -10.
  return {_takeTargetX ? follow.x : _defaultPosition.x, _takeTargetY ? follow.y : _defaultPosition.y,
          _takeTargetZ ? follow.z : _defaultPosition.z};
}

void CameraMovement::FixedUpdate() {
  if (!_target) return;
  engine::Vector3 goal = FollowPosition(_target->position());
  // Both goals already contain the offset, so averaging keeps it once: targets at x 0 and 10 give
  // 5 plus the offset.
  if (_otherTarget) goal = (goal + FollowPosition(_otherTarget->position())) * 0.5f;
  // The velocity is carried between steps by SmoothDamp, and the infinite limit leaves the speed
  // uncapped.
  transform().SetPosition(engine::Vector3::SmoothDamp(transform().position(), goal, _velocity, _smoothTime,
                                                      std::numeric_limits<float>::infinity(),
                                                      engine::Time::deltaTime()));
}

void CameraMovement::SetTarget(engine::Transform* target) {
  if (!gInstance || !CanChangeTransform) return;
  // Must precede the assignment below, or the old target would be lost. Setting the same target
  // twice makes it its own previous one.
  gInstance->_previousTarget = gInstance->_target;
  gInstance->_target = target;
}

void CameraMovement::SetPreviousTarget() {
  // The pointer is read before SetTarget overwrites the previous target: with A followed and B
  // remembered, B is followed and A remembered. A blocked target change blocks this too.
  if (gInstance && gInstance->_previousTarget) SetTarget(gInstance->_previousTarget.Get());
}

void CameraMovement::SetOtherTarget(engine::Transform* target) {
  if (gInstance) gInstance->_otherTarget = target;
}

void CameraMovement::MoveToTarget(const engine::Transform& target) { MoveToTarget(target.position()); }

void CameraMovement::MoveToTarget(engine::Vector3 position) {
  if (!gInstance) return;
  gInstance->transform().SetPosition(gInstance->FollowPosition(position));
  // Drops the speed left from the earlier follow, which would otherwise carry the camera past its
  // new place.
  gInstance->_velocity = engine::Vector3::zero;
}

void CameraMovement::StartShake(float strength) {
  if (!gInstance || !gInstance->_camera) return;
  // Only one tween handle is kept, so an earlier shake must be killed before its handle is
  // overwritten and StopShake can no longer reach it.
  StopShake();
  gInstance->_shakeTween = engine::Tweens::ShakePosition(*gInstance->_camera, 1.0f, strength, 20, 90.0f, false, false)
                               .SetLoops(-1)
                               .SetEase(engine::Ease::Linear);
}

void CameraMovement::StopShake() {
  if (gInstance && gInstance->_shakeTween) gInstance->_shakeTween.Kill();
}

void CameraMovement::Rotate(engine::Vector3 eulerAngles) {
  if (gInstance) engine::Tweens::Rotate(gInstance->transform(), eulerAngles, gInstance->_smoothTime);
}

void CameraMovement::DefaultRotation() {
  if (gInstance) engine::Tweens::Rotate(gInstance->transform(), gInstance->_defaultRotation, gInstance->_smoothTime);
}

}  // namespace game
