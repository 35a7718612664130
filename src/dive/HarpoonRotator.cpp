/*
 * Turns aim input into an angle from straight up, clamps it to a cone on the right or left and
 * keeps the resulting rotation in _rotation. The physics step picks the living fish closest to
 * that angle, which the spear reads when fired, and then poses the gun. While the spear is stuck
 * the pose follows the spear instead; _rotation is left alone, so the aim comes back afterwards.
 */
#include "dive/HarpoonRotator.h"

#include "dive/FishPresenter.h"
#include "dive/HarpoonSpear.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr float kDegrees = 57.2957795f;

/// Degrees from straight up to `v`, positive to the right.
float AngleFromUp(engine::Vector2 v) { return std::atan2(v.x, v.y) * kDegrees; }

}  // namespace

void HarpoonRotator::Start() {
  StartingRotation = engine::Quaternion::Euler(_rotationMultiplier * kRightAngle);
  _rotation = StartingRotation;
  transform().SetRotation(_rotation);
}

void HarpoonRotator::OnJoystickMove(engine::Vector2 vector) {
  if (_harpoonSpear && _harpoonSpear->CurrentState() != SpearState::Idle) return;
  if (vector == engine::Vector2::zero) return;
  // Set before RotateTo, which chooses the side from this raw angle and then clamps it.
  _rotationAngle = AngleFromUp(vector);
  RotateTo(vector);
}

void HarpoonRotator::RotateTo(engine::Vector2 vector) {
  const float side = _rotationAngle > 0.0f ? kRightAngle : kLeftAngle;
  StartingRotation = engine::Quaternion::Euler(_rotationMultiplier * side);
  // With the default 45 degrees the right side allows 45 to 135: input (1, 2) lies at about 26.6
  // and is raised to 45, while (1, 0) stays at 90.
  _rotationAngle = std::clamp(_rotationAngle, side - _aimingAngle, side + _aimingAngle);
  const engine::Quaternion target = engine::Quaternion::Euler(_rotationMultiplier * _rotationAngle);
  const bool switched = (vector.x >= 0.0f) != (_prevVector.x >= 0.0f);
  // Switching sides snaps rather than swinging the gun through the top.
  _rotation = switched ? target
                       : engine::Quaternion::Lerp(transform().rotation(), target,
                                                  std::min(1.0f, _rotationSpeed * engine::Time::deltaTime()));
  transform().SetRotation(_rotation);
  // Stored last, since the side check above compares the new input with the previous one.
  _prevVector = vector;
}

void HarpoonRotator::FixedUpdate() {
  FindFishToAim();
  Pose();
}

void HarpoonRotator::FindFishToAim() {
  std::array<engine::Collider2D*, kAssistSlots> found{};
  const engine::Vector3 p = transform().position();
  const engine::Vector2 pivot{p.x, p.y};
  const int count = engine::Physics2D::OverlapCircleNonAlloc(pivot, kAssistRadius, found.data(), kAssistSlots);
  // Cleared on each search, so a fish that died or left the cone is no longer aimed at.
  _aimToFish = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i < count; ++i) {
    auto* fish = found[static_cast<std::size_t>(i)]->GetComponent<FishPresenter>();
    if (!fish || fish->Dead()) continue;
    const engine::Vector3 q = fish->transform().position();
    const float a = AngleFromUp(engine::Vector2{q.x, q.y} - pivot);
    // Closeness is by angle, not distance: with the aim at 90, a fish at 80 (off by 10) beats one
    // at 105 (off by 15), and one at 115 is outside the default 20.
    const float d = std::abs(a - _rotationAngle);
    if (d < best && d < _aimSupportAngleTreshold) {
      _aimToFish = fish;
      best = d;
    }
  }
}

void HarpoonRotator::Pose() {
  if (_harpoonSpear && _harpoonSpear->CurrentState() == SpearState::Stuck) {
    // Point at the spear in the fish, so the line runs straight from the gun.
    const engine::Vector3 p = transform().position();
    const engine::Vector3 s = _harpoonSpear->transform().position();
    const float toSpear = AngleFromUp({s.x - p.x, s.y - p.y});
    transform().SetRotation(engine::Quaternion::Euler(_rotationMultiplier * toSpear));
    return;
  }
  transform().SetRotation(_rotation);
}

}  // namespace game
