#pragma once

#include "dive/SpearState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"

#include <functional>

namespace game {

class PlayerPresenter;

/// The player's swimming in the dive: joystick steering turns the body and propels it
/// along its up axis, a turbo switch, the aiming state and the recoil of a shot. Sets
/// the rigid body's velocity directly; lives on the player's root beside its
/// Rigidbody2D and PlayerPresenter.
class PlayerMovement : public engine::Behaviour {
 public:
  enum class State { Movement = 0, Aiming = 1 };
  enum class FacingSide { Right = 0, Left = 1 };
  struct MovementEvents {
    engine::Event<State> _onStateChange;
    /// Raised every frame: turbo is on and the body really moves.
    engine::Event<bool> _onSwitchTurbo;
  };

  /// Input changes the velocity.
  bool CanMove = true;
  /// Input turns the body.
  bool CanRotate = true;
  /// Degrees: the widest angle between the body's up axis and the input that still propels.
  float _angleTreshold = 70.0f;
  /// Units per second by alignment: 0 at the threshold angle, 1 when aligned.
  engine::AnimationCurve _movementSpeed = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 5.0f);
  /// Speed factor by carried weight over the weight limit.
  engine::AnimationCurve _weightMultiplier = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.3f, 0.6f);
  float _turboSpeedMultiplier = 1.6f;
  /// Snap to the rest rotation when aiming starts.
  bool _rotateToDefaultOnAim = false;
  /// Lerp rate factor (per second) of joystick turning.
  float _rotationSpeed = 8.0f;
  /// Lerp rate factor (per second) of the return to the rest pose.
  float _defaultRotationSpeed = 2.0f;
  /// Degrees: the rest angle.
  float _defaultRotation = 0.0f;
  /// Maps an angle to Euler angles.
  engine::Vector3 _rotationMultiplier{0.0f, 0.0f, -1.0f};
  MovementEvents _movementEvents;
  /// The carried weight over the bag's limit; none reads as an empty bag.
  std::function<float()> _weightFraction;

  /// Switches Movement <-> Aiming and raises the state change.
  void ToggleState();
  void SwitchTurboOn() { _turbo = true; }
  void SwitchTurboOff() { _turbo = false; }
  bool Turbo() const { return _turbo; }
  /// The joystick's move vector (any length; only its direction counts).
  void OnJoysticMove(engine::Vector2 vector);
  /// The spear's state: Idle frees the swimming, Fired ends aiming and kicks back.
  void OnStateChange(SpearState state);
  /// Propels the body along its up axis when `vector` lies within the threshold angle.
  void Move(engine::Vector2 vector);
  /// Turns towards `vector` at the joystick turning rate.
  void RotateTowards(engine::Vector2 vector) { RotateTowards(vector, _rotationSpeed); }
  /// Turns towards `vector`, lerping by frame time x `maxAngle`.
  void RotateTowards(engine::Vector2 vector, float maxAngle);

  State state() const { return _state; }
  FacingSide Side = FacingSide::Right;
  /// The squared speed of the body.
  float Velocity() const;
  /// The speed Move gives at alignment `t` (0 at the threshold, 1 aligned) and weight fraction `weight`.
  float SpeedAt(float t, float weight) const;
  engine::Rigidbody2D* Body() const { return _rigidbody.Get(); }
  /// Seconds since the last steering input.
  float StandStillTime() const { return _standStillTime; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Quaternion RotationFor(float angle) const;
  void ApplyRotation(engine::Quaternion rotation);

  engine::Ref<engine::Rigidbody2D> _rigidbody;
  engine::Ref<PlayerPresenter> _presenter;
  float _standStillTime = 0.0f;
  bool _turbo = false;
  engine::Vector2 _previousVector{1.0f, 0.0f};
  State _state = State::Movement;
};

}  // namespace game
