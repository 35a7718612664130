/*
 * Turns steering input into rotation and velocity, and eases the body back to its rest pose when
 * steering stops. A fired spear locks both kinds of input through CanMove and CanRotate until the
 * spear reports Idle, so the spear's states must reach OnStateChange. Rotation goes through the
 * rigid body when there is one, otherwise straight to the transform.
 */
#include "dive/PlayerMovement.h"

#include "dive/PlayerPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace game {

namespace {

// The recoil of a shot, in units per second along the body's right axis.
constexpr float kRecoilSpeed = 6.666666f;
// Seconds without steering before the body turns back to its rest pose.
constexpr float kStandStillDelay = 0.3f;

}  // namespace

void PlayerMovement::Awake() {
  _rigidbody = GetComponent<engine::Rigidbody2D>();
  _presenter = GetComponent<PlayerPresenter>();
}

void PlayerMovement::Start() { _movementEvents._onStateChange.Invoke(_state); }

void PlayerMovement::ToggleState() {
  if (_state == State::Aiming) {
    _state = State::Movement;
  } else {
    _state = State::Aiming;
    if (_rotateToDefaultOnAim) ApplyRotation(RotationFor(_defaultRotation));
  }
  _movementEvents._onStateChange.Invoke(_state);
}

void PlayerMovement::OnJoysticMove(engine::Vector2 vector) {
  // Stored even for zero input or while aiming, because the recoil takes its side from the latest
  // x.
  _previousVector = vector;
  if (vector == engine::Vector2::zero || _state == State::Aiming) return;
  RotateTowards(vector, _rotationSpeed);
  Move(vector);
  // Reached even while CanMove and CanRotate are false, so steering with the spear out still
  // postpones the return to rest.
  _standStillTime = 0.0f;
}

void PlayerMovement::OnStateChange(SpearState state) {
  if (state == SpearState::Idle) {
    CanMove = true;
    CanRotate = true;
  } else if (state == SpearState::Fired) {
    // This flips the state rather than setting it, so it ends aiming only if the state is Aiming
    // when the shot goes off.
    ToggleState();
    CanMove = false;
    CanRotate = false;
    if (_rigidbody) {
      // An x of zero counts as right, which pushes the body against its right axis.
      const float side = _previousVector.x >= 0.0f ? 1.0f : -1.0f;
      const engine::Vector3 right = transform().right();
      _rigidbody->SetVelocity(engine::Vector2{right.x, right.y} * (-kRecoilSpeed * side));
    }
  }
}

engine::Quaternion PlayerMovement::RotationFor(float angle) const {
  return engine::Quaternion::Euler(_rotationMultiplier * angle);
}

void PlayerMovement::ApplyRotation(engine::Quaternion rotation) {
  if (_rigidbody) {
    _rigidbody->SetRotation(rotation.eulerAngles().z);
  } else {
    transform().SetRotation(rotation);
  }
}

void PlayerMovement::RotateTowards(engine::Vector2 vector, float maxAngle) {
  if (!CanRotate) return;
  Side = vector.x > 0.0f ? FacingSide::Right : FacingSide::Left;
  // With x as the first argument the angle is measured clockwise from straight up: input (1, 0)
  // gives 90, and the default multiplier makes that -90 about z, which points the up axis right.
  const float angle = std::atan2(vector.x, vector.y) * engine::Mathf::Rad2Deg;
  const engine::Quaternion target = RotationFor(angle);
  // Despite its name, maxAngle is a rate: at 8 and a 0.02 s frame, the body covers 0.16 of the
  // remaining turn.
  ApplyRotation(engine::Quaternion::Lerp(transform().rotation(), target, engine::Time::deltaTime() * maxAngle));
}

float PlayerMovement::SpeedAt(float t, float weight) const {
  return _movementSpeed.Evaluate(t) * (_turbo ? _turboSpeedMultiplier : 1.0f) * _weightMultiplier.Evaluate(weight);
}

void PlayerMovement::Move(engine::Vector2 vector) {
  if (!CanMove || !_rigidbody) return;
  const engine::Vector3 up = transform().up();
  const float theta = engine::Vector2::Angle({up.x, up.y}, vector);
  if (theta > _angleTreshold) return;  // too far off: only turn, keep drifting
  const engine::Vector2 direction = vector.magnitude() <= 0.00001f ? engine::Vector2::zero : vector.normalized();
  // Maps the angle to 1 when aligned and 0 at the threshold. With 70 degrees, an angle of 35 gives
  // -35 / -70 = 0.5, which the default speed curve turns into 3 units per second before turbo and
  // weight. A zero threshold is handled apart to avoid dividing by zero.
  const float t = _angleTreshold == 0.0f
                      ? 0.0f
                      : engine::Mathf::Clamp01((std::abs(theta) - _angleTreshold) / (0.0f - _angleTreshold));
  const float weight = _weightFraction ? _weightFraction() : 0.0f;
  _rigidbody->SetVelocity(direction * SpeedAt(t, weight));
}

float PlayerMovement::Velocity() const { return _rigidbody ? _rigidbody->velocity().sqrMagnitude() : 0.0f; }

void PlayerMovement::Update() {
  const float dt = engine::Time::deltaTime();
  _standStillTime += dt;
  // Aiming does not reset the timer, so the body also settles to its rest angle while the player
  // aims.
  if (_standStillTime > kStandStillDelay) {
    ApplyRotation(
        engine::Quaternion::Lerp(transform().rotation(), RotationFor(_defaultRotation), _defaultRotationSpeed * dt));
  }
  _movementEvents._onSwitchTurbo.Invoke(_turbo && Velocity() > dt);
}

}  // namespace game
