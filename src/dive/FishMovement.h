#pragma once

#include "dive/FishPart.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace game {

/// Swims the fish: patrol legs around where it started (or along a fixed path or
/// waypoints), fleeing from the player or, for an aggressive fish, chasing and lunging.
class FishMovement : public FishPart {
 public:
  /// Scene switch for attacks.
  bool _canUseAttack = true;
  /// Seconds the fish flees after a harpoon touch.
  float _harpoonRecoveryTime = 3.0f;
  /// Fixed path: moves relative to where the fish is when each leg starts.
  std::vector<engine::Vector3> _positions;
  /// Fixed world waypoints.
  std::vector<engine::Vector2> _migrationPlaces;

  void Start() override;
  void Update() override;

  bool CanMove() const { return _externalCanMove && _canMove; }
  /// Sets the permission other parts control (the fish's own locks stay).
  void SetCanMove(bool value) { _externalCanMove = value; }
  bool CanAttack() const;
  bool IsHarpooned() const { return _isHarpooned; }
  float RunawayTime() const { return _runawayTime; }
  float MovingToPositionTime() const { return _movingToPositionTime; }
  engine::Vector2 EndPosition() const { return _endPosition; }

  /// The lunge at the player (also a bite's).
  void Attack();
  /// Blocks the external permission for `seconds` of real time.
  void LockExternal(float seconds);

  void OnHarpoonTouched(bool harpooned) override;
  void OnCatched() override { _canMove = false; }
  void OnDeath() override { _canMove = false; }
  void OnEscape() override { _isHarpooned = false; }

 private:
  static constexpr float kTreshold = 0.2f;
  static constexpr float kSeenRunawayTime = 3.0f;

  void DefaultStep(float dt);
  void RunawayStep(float dt);
  void TryChangeEndPosition();
  void SetEndPosition();
  void LockOwn(float seconds, bool attackToo);
  engine::Vector2 Position() const;
  engine::Vector2 PlayerPosition() const;

  bool _externalCanMove = true;
  bool _canMove = true;
  bool _canAttack = true;
  bool _isHarpooned = false;
  float _runawayTime = 0.0f;
  float _movingToPositionTime = 0.0f;
  float _maxMoveTime = 0.0f;
  engine::Vector2 _startingPosition;
  engine::Vector2 _endPosition;
  std::size_t _positionIndex = 0;
  bool _started = false;
  // Lock generations: a newer lock keeps an older one's release from lifting it early.
  int _ownLock = 0;
  int _externalLock = 0;
};

}  // namespace game
