/*
 * Runs the spear through its states: Idle in the gun, Fired outward, Stuck in a fish, Floating in
 * a short drift, and Returning to the muzzle, where it docks and is Idle again. Update moves it
 * according to state, a collision ends the flight as a hit or a bounce, and the drift coroutine
 * leads into the return. State changes go through ChangeState, which informs the gun. SetFish ties
 * a fish to the spear, and the state decides which of the two follows the other.
 */
#include "dive/HarpoonSpear.h"

#include "dive/CameraMovement.h"
#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "dive/HarpoonRotator.h"
#include "dive/PlayerHarpoon.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {

// Seconds a bounced spear, or one at the end of its reach, drifts before reeling in.
constexpr float kBounceDrift = 0.5f;
constexpr float kHitShake = 0.1f;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void HarpoonSpear::Awake() {
  _rigidbody = GetComponent<engine::Rigidbody2D>();
  _collider = GetComponent<engine::Collider2D>();
  if (_collider) _collider->SetEnabled(false);
  if (_rigidbody) _rigidbody->SetSimulated(false);
}

void HarpoonSpear::SetHarpoon(PlayerHarpoon& harpoon, HarpoonRotator* rotator) {
  _playerHarpoon = &harpoon;
  _rotator = rotator;
  // Docking reads the firing point through _playerHarpoon, so the gun must be stored first.
  Dock();
}

engine::Quaternion HarpoonSpear::DefaultRotation() const {
  const engine::Transform* gun = _playerHarpoon ? _playerHarpoon->FiringPoint() : nullptr;
  const engine::Quaternion base = gun ? gun->rotation() : engine::Quaternion::identity;
  // Multiplied on the right, the modifier turns the spear in the gun's own frame and follows its
  // aim.
  return base * engine::Quaternion::Euler(_rotationModifier);
}

engine::Vector3 HarpoonSpear::Muzzle() const {
  const engine::Transform* gun = _playerHarpoon ? _playerHarpoon->FiringPoint() : nullptr;
  return gun ? gun->position() : transform().position();
}

float HarpoonSpear::CurrentSpeed() const {
  const float distance = (Flat(transform().position()) - Flat(Muzzle())).magnitude();
  // The curve is read by the fraction of the reach: 2 units out of 8 gives 0.25. A reach of zero
  // reads its end instead of dividing.
  return _speed.Evaluate(_maxDistance > 0.0f ? distance / _maxDistance : 1.0f);
}

void HarpoonSpear::ChangeState(State state) {
  // Stored before the gun is told, so it finds the new state when it asks.
  _currentState = state;
  if (_playerHarpoon) _playerHarpoon->HarpoonStateChanged();
}

void HarpoonSpear::Fire() {
  if (_currentState != State::Idle) return;
  // Must come before the direction is chosen, because a shot without a target flies along the
  // spear's up axis.
  transform().SetRotation(DefaultRotation());
  if (_rigidbody) {
    _rigidbody->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    _rigidbody->SetSimulated(true);
  }
  if (_collider) _collider->SetEnabled(true);
  const FishPresenter* target = _rotator ? _rotator->AimToFish() : nullptr;
  if (target) {
    // Fixed at the moment of firing: the spear flies to where the fish was and does not follow it.
    _shotDirection = (Flat(target->transform().position()) - Flat(transform().position())).normalized();
  } else {
    _shotDirection = Flat(transform().up()).normalized();
  }
  ChangeState(State::Fired);
}

void HarpoonSpear::Update() {
  const engine::Vector2 muzzle = Flat(Muzzle());
  const engine::Vector2 here = Flat(transform().position());
  switch (_currentState) {
    case State::Idle:
      Dock();
      break;
    case State::Fired: {
      const float distance = (here - muzzle).magnitude();
      if (distance <= _maxDistance) {
        if (_rigidbody) _rigidbody->SetVelocity(_shotDirection * _speed.Evaluate(distance / _maxDistance));
      } else {
        ReturnSpear(kBounceDrift);
        // Floating sets no velocity in Update, so this single push carries the drift until the
        // return takes over.
        if (_rigidbody) _rigidbody->SetVelocity((muzzle - here).normalized() * _bounceForce);
      }
      break;
    }
    case State::Returning: {
      if ((here - muzzle).magnitude() >= _minDistance) {
        const FishPresenter* fish = _currentFish.Get();
        const float force = _playerHarpoon ? _playerHarpoon->Force() : 1.0f;
        // A fish needing 3 against a force of 2 reads the curve at 3 / 4 = 0.75; one matching the
        // force reads 0.5, and an empty spear 0.
        const float t = fish ? fish->NeededForce() / (2.0f * force) : 0.0f;
        if (_rigidbody) _rigidbody->SetVelocity((muzzle - here).normalized() * _returningSpeed.Evaluate(t));
      } else {
        CameraMovement::SetOtherTarget(nullptr);
        // Docked before the change to Idle, so the gun is told once the spear is back in place.
        Dock();
        ChangeState(State::Idle);
      }
      break;
    }
    case State::Stuck:
    case State::Floating:
      break;
  }
  // The spear rides in the fish it is stuck in; a caught fish rides on the spear home.
  if (FishPresenter* fish = _currentFish.Get()) {
    if (_currentState == State::Stuck) {
      transform().SetPosition(fish->transform().position());
    } else if (_currentState == State::Returning || _currentState == State::Floating) {
      fish->transform().SetPosition(transform().position());
    }
  }
}

// Also runs on each Idle frame, which keeps the spear on the moving gun with its physics off.
void HarpoonSpear::Dock() {
  if (_rigidbody) {
    _rigidbody->SetVelocity({});
    _rigidbody->SetSimulated(false);
  }
  if (_collider) _collider->SetEnabled(false);
  transform().SetPositionAndRotation(Muzzle(), DefaultRotation());
}

void HarpoonSpear::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // The first hit leaves Fired, so further contacts of the same shot are ignored.
  if (_currentState != State::Fired || !collision.gameObject) return;
  if (auto* fish = collision.gameObject->GetComponent<FishPresenter>()) {
    CameraMovement::StartShake(kHitShake);
    if (_rigidbody) _rigidbody->SetVelocity({});
    // Set before HandleFish, so a state change made while the gun handles the fish is not
    // overwritten.
    ChangeState(State::Stuck);
    const bool harpooned = _playerHarpoon && _playerHarpoon->HandleFish(*fish);
    CameraMovement::SetOtherTarget(&fish->transform());
    fish->OnHarpoonTouched(harpooned);
    return;
  }
  ReturnSpear(kBounceDrift);
  const engine::Vector2 from = collision.contactCount > 0 ? collision.GetContact(0).point : Flat(transform().position());
  // Pushes away from the contact: touching at (3, 0) with the spear at (2, 0) gives the direction
  // (-1, 0).
  if (_rigidbody) _rigidbody->SetVelocity((Flat(transform().position()) - from).normalized() * _bounceForce);
}

void HarpoonSpear::ReturnSpear(float seconds) {
  // A drift under way keeps its own duration; a second request does not restart it.
  if (_drifting) return;
  if (_drift.IsRunning()) StopCoroutine(_drift);
  _drift = StartCoroutine(Drift(seconds));
}

void HarpoonSpear::ReturnSpear(const FishPresenter& fish) {
  const float force = _playerHarpoon ? _playerHarpoon->Force() : 1.0f;
  const float weight = fish.GetFish() ? fish.GetFish()->Weight() : 0.0f;
  // The delay depends on weight relative to force: weight 6 against force 3 reads the curve at 2.
  ReturnSpear(_returnDelay.Evaluate(weight / force));
}

engine::Routine HarpoonSpear::Drift(float seconds) {
  _drifting = true;
  ChangeState(State::Floating);
  co_await engine::WaitForSeconds(seconds);
  _drifting = false;
  ReturnSpear();
}

void HarpoonSpear::ReturnSpear() {
  if (_drift.IsRunning()) StopCoroutine(_drift);
  // A stopped coroutine never reaches its own reset, and a flag left set would block later drifts.
  _drifting = false;
  ChangeState(State::Returning);
  CameraMovement::StopShake();
  if (_rigidbody) {
    // SetFish switches the simulation off while the spear is held in a fish; the return moves by
    // velocity and needs it on.
    _rigidbody->SetSimulated(true);
    _rigidbody->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
  }
  // The spear reels in without hitting anything on the way.
  if (_collider) _collider->SetEnabled(false);
  if (FishPresenter* fish = _currentFish.Get()) {
    fish->OnCatched();
    if (engine::Rigidbody2D* body = fish->Rigidbody()) {
      body->SetVelocity({});
      // Update writes the fish's position while it rides home, so its own physics must not move it
      // as well.
      body->SetSimulated(false);
    }
  }
}

// Lets go of the fish held so far before taking the new one; null just releases. Passing the fish
// already held also runs its escape first.
void HarpoonSpear::SetFish(FishPresenter* fish) {
  if (FishPresenter* old = _currentFish.Get()) {
    old->OnEscape();
    // A living fish gets its physics back to swim on; a dead one's body is left as it is.
    if (engine::Rigidbody2D* body = old->Rigidbody(); body && !old->Dead()) body->SetSimulated(true);
  }
  _currentFish = fish;
  if (!fish) {
    if (_rigidbody) _rigidbody->SetSimulated(true);
    return;
  }
  // While stuck, the spear is placed on the fish by Update, so its collider and physics are
  // switched off.
  if (_collider) _collider->SetEnabled(false);
  if (_rigidbody) {
    _rigidbody->SetVelocity({});
    _rigidbody->SetSimulated(false);
  }
  transform().SetPosition(fish->transform().position());
}

}  // namespace game
