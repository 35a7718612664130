/*
 * Steers the fish by setting its rigidbody's velocity, towards the end of the current leg or,
 * while _runawayTime is positive, relative to the player. Update moves first and then looks for a
 * near player or a finished leg, so a sighting changes the motion on the next frame. Movement
 * needs both the external permission and the fish's own, and each has its own lock counter.
 * Headings also go to the presenter, which turns the model by them.
 */
#include "dive/FishMovement.h"

#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "dive/PlayerPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

// The one catalogue fish that only bobs up and down on its spot.
constexpr int kBobbingFishId = 34;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void FishMovement::Start() {
  if (_started) return;
  _started = true;
  // Taken before SetEndPosition, which places patrol legs around this point.
  _startingPosition = Position();
  const Fish* fish = GetFish();
  if (fish && fish->Id() == kBobbingFishId && _positions.empty()) {
    // The moves add up to zero (1 - 2 + 1), so a round ends near the height where it began. A
    // filled path also turns off the player check in TryChangeEndPosition, so this fish does not
    // flee on sight.
    _positions = {{0.0f, 1.0f, 0.0f}, {0.0f, -2.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
  }
  SetEndPosition();
}

bool FishMovement::CanAttack() const {
  const Fish* fish = GetFish();
  return _canAttack && _canUseAttack && fish && fish->_fishInfo._behaviour == Fish::Behaviour::Aggresive;
}

void FishMovement::Update() {
  if (Dead() || !Presenter()) return;
  const float dt = engine::Time::deltaTime();
  // A locked fish gets no new velocity, so an impulse given to it can play out. The check after
  // this block still runs, and a player nearby can renew the flight time during a lock.
  if (CanMove()) {
    if (_runawayTime > 0.0f) {
      RunawayStep(dt);
    } else {
      DefaultStep(dt);
    }
  }
  TryChangeEndPosition();
}

void FishMovement::DefaultStep(float dt) {
  const engine::Vector2 to = _endPosition - Position();
  // The threshold is compared with a squared distance: 0.2 means arrival within about 0.45 units.
  if (to.sqrMagnitude() <= kTreshold) return;
  _movingToPositionTime += dt;
  const engine::Vector2 velocity = to.normalized() * GetFish()->_fishMovement._defaultSpeed;
  if (engine::Rigidbody2D* body = Presenter()->Rigidbody()) body->SetVelocity(velocity);
  Presenter()->Direction = velocity;
}

void FishMovement::RunawayStep(float dt) {
  const PlayerPresenter* player = Presenter()->Player();
  if (!player) return;
  const engine::Vector2 fromPlayer = Position() - PlayerPosition();
  // A fish on the line at the spear's full reach is held there; its flight pauses.
  if (_isHarpooned && fromPlayer.magnitude() > Presenter()->SpearReach()) return;
  _runawayTime -= dt;
  // The lunge is measured from the gun, not the player's body. Returning straight after it keeps
  // the velocity below from wiping out the impulse.
  if (CanAttack() && !_isHarpooned && (Presenter()->GunPosition() - Position()).magnitude() < 1.0f) {
    Attack();
    return;
  }
  const bool chase =
      GetFish()->_fishInfo._behaviour == Fish::Behaviour::Aggresive && !_isHarpooned && player->IsAvailable;
  // The factor -1 turns flight into pursuit. With the player at x = 0, the fish at x = 3 and a
  // running speed of 4, a fleeing fish gets +4 and a chasing one -4.
  const engine::Vector2 velocity =
      fromPlayer.normalized() * ((chase ? -1.0f : 1.0f) * GetFish()->_fishMovement._runningSpeed);
  if (engine::Rigidbody2D* body = Presenter()->Rigidbody()) body->SetVelocity(velocity);
  Presenter()->Direction = velocity;
}

void FishMovement::TryChangeEndPosition() {
  if (_positions.empty() && Presenter()->Player()) {
    const float reach = GetFish()->_fishMovement._runawayDistance;
    if ((PlayerPosition() - Position()).sqrMagnitude() < reach * reach) {
      Presenter()->OnPlayerSeen();
      // Renewed each frame the player is within reach, so the flight goes on for 3 seconds of
      // swimming after the player drops out of it.
      _runawayTime = kSeenRunawayTime;
      return;
    }
  }
  if (_movingToPositionTime < _maxMoveTime * 0.5f) return;
  // Running out of time also ends a leg, so a fish that is blocked on its way does not push at the
  // same point forever.
  if (_movingToPositionTime >= _maxMoveTime || (_endPosition - Position()).sqrMagnitude() <= kTreshold) {
    SetEndPosition();
  }
}

void FishMovement::SetEndPosition() {
  _movingToPositionTime = 0.0f;
  if (!_positions.empty()) {
    // A fixed path takes precedence over waypoints. The index wraps, so three points run 0, 1, 2,
    // 0.
    const engine::Vector3 point = _positions[_positionIndex % _positions.size()];
    _endPosition = Flat(transform().TransformPoint(point));
    _positionIndex = (_positionIndex + 1) % _positions.size();
  } else if (!_migrationPlaces.empty()) {
    _endPosition = _migrationPlaces[_positionIndex % _migrationPlaces.size()];
    _positionIndex = (_positionIndex + 1) % _migrationPlaces.size();
  } else {
    // The circle is centred on the starting position, not the present one, so a fish that fled far
    // is drawn back home.
    _endPosition = _startingPosition + engine::Random::insideUnitCircle() * GetFish()->_fishMovement._patrollingRadius;
  }
  const float speed = GetFish()->_fishMovement._defaultSpeed;
  // The allowance is the straight swim plus a fifth: 10 units at speed 2 take 5 seconds, so 6 are
  // allowed and the end is first checked after 3.
  _maxMoveTime = speed > 0.0f ? (_endPosition - Position()).magnitude() / speed * 1.2f : 0.0f;
}

void FishMovement::Attack() {
  const engine::Vector2 toPlayer = (PlayerPosition() - Position()).normalized();
  if (engine::Rigidbody2D* body = Presenter()->Rigidbody()) body->AddForce(toPlayer * 4.0f, engine::ForceMode2D::Impulse);
  Presenter()->Direction = toPlayer;
  // For 2 seconds the fish neither steers, which lets the impulse carry it, nor lunges again.
  LockOwn(2.0f, true);
}

void FishMovement::OnHarpoonTouched(bool harpooned) {
  if (Dead()) return;
  _isHarpooned = harpooned;
  // A bounced spear stuns the fish for a second. Flight time runs down only in RunawayStep, so the
  // stun does not use it up; a fish held by the spear starts to flee at once.
  if (!harpooned) LockOwn(1.0f, false);
  _runawayTime = _harpoonRecoveryTime;
  Presenter()->OnPlayerSeen();
}

void FishMovement::LockOwn(float seconds, bool attackToo) {
  _canMove = false;
  if (attackToo) _canAttack = false;
  const int lock = ++_ownLock;
  engine::Ref<FishMovement> self(this);
  engine::Tweens::DelayedCall(seconds, [self, lock, attackToo] {
    // The death check keeps a pending release from giving a dead fish its movement back.
    if (!self || self->_ownLock != lock || self->Dead()) return;
    self->_canMove = true;
    if (attackToo) self->_canAttack = true;
  }, true);
}

void FishMovement::LockExternal(float seconds) {
  _externalCanMove = false;
  // With 1.5-second locks taken at 0 and at 1 second, the release at 1.5 finds a newer number and
  // does nothing; the one at 2.5 lifts the lock.
  const int lock = ++_externalLock;
  engine::Ref<FishMovement> self(this);
  engine::Tweens::DelayedCall(seconds, [self, lock] {
    if (self && self->_externalLock == lock) self->_externalCanMove = true;
  }, true);
}

engine::Vector2 FishMovement::Position() const { return Flat(transform().position()); }

engine::Vector2 FishMovement::PlayerPosition() const {
  const PlayerPresenter* player = Presenter()->Player();
  // Without a player this makes the distance zero, which would read as a sighting, so
  // TryChangeEndPosition tests for a player first.
  return player ? Flat(player->transform().position()) : Position();
}

}  // namespace game
