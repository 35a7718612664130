#pragma once

#include "dive/SpearState.h"
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class FishPresenter;
class HarpoonRotator;
class PlayerHarpoon;

/// The harpoon's spear: sits in the gun, flies out along its speed curve, bounces off
/// rock, sticks into fish and reels back, dragging a caught fish home. Lives on its own
/// object with a Rigidbody2D and a collider.
class HarpoonSpear : public engine::Behaviour {
 public:
  using State = SpearState;

  /// Outbound speed (units/s) by distance from the gun / `_maxDistance`.
  engine::AnimationCurve _speed = engine::AnimationCurve::Linear(0.0f, 30.0f, 1.0f, 18.0f);
  /// Return speed (units/s) by the fish's needed force / (2 x the gun's force); 0 without a fish.
  engine::AnimationCurve _returningSpeed = engine::AnimationCurve::Linear(0.0f, 26.0f, 1.0f, 8.0f);
  /// Seconds of drift before a caught fish is reeled in, by fish weight / the gun's force.
  engine::AnimationCurve _returnDelay = engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 1.2f);
  /// Reach, world units.
  float _maxDistance = 40.0f;
  /// Distance to the muzzle at which a returning spear is home.
  float _minDistance = 1.0f;
  /// Speed after a bounce or at the end of the reach.
  float _bounceForce = 20.0f;
  /// Euler angles applied after the gun's rotation.
  engine::Vector3 _rotationModifier{0.0f, 0.0f, 0.0f};

  /// Set when the gun starts.
  void SetHarpoon(PlayerHarpoon& harpoon, HarpoonRotator* rotator);
  State CurrentState() const { return _currentState; }
  FishPresenter* CurrentFish() const { return _currentFish.Get(); }
  engine::Vector2 ShotDirection() const { return _shotDirection; }
  float MaxSpeed() const { return _speed.Evaluate(0.0f); }
  float CurrentSpeed() const;
  /// The gun's rotation with the modifier: the spear's rest and launch rotation.
  engine::Quaternion DefaultRotation() const;

  /// Only from Idle.
  void Fire();
  /// Floats for `seconds` of game time, then reels in; ignored while already floating.
  void ReturnSpear(float seconds);
  /// Floats for the fish's return delay, then reels it in.
  void ReturnSpear(const FishPresenter& fish);
  /// Reels in now.
  void ReturnSpear();
  /// Puts the spear into `fish` (null frees it); a fish already on it escapes.
  void SetFish(FishPresenter* fish);
  void ClearFish() { SetFish(nullptr); }
  void ChangeState(State state);

  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  engine::Routine Drift(float seconds);
  engine::Vector3 Muzzle() const;
  void Dock();

  State _currentState = State::Idle;
  engine::Ref<PlayerHarpoon> _playerHarpoon;
  engine::Ref<HarpoonRotator> _rotator;
  engine::Ref<FishPresenter> _currentFish;
  engine::Rigidbody2D* _rigidbody = nullptr;
  engine::Collider2D* _collider = nullptr;
  engine::Vector2 _shotDirection{0.0f, 1.0f};
  engine::Coroutine _drift;
  bool _drifting = false;
};

}  // namespace game
