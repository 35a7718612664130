#pragma once

#include "dive/FishPart.h"
#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace game {

class SharkChargeArrow;

/// A shark: when the player comes within `_radius` it winds up (turning to follow the
/// player for the first `_rotateTime` of the charge), locks its aim and rams. A ram into
/// scenery leaves it stuck for `_stuckTime`. Anything with hit points it touches takes
/// `_fishDamage`; the player's loss of oxygen comes from the shark's bite part. Its body
/// (and so its collider and look) tilts with the model's pitch while it swims, and points
/// along its aim while it winds up, rams and is stuck, so a diagonal ram hits along the
/// shark's length. The look sits on a child that takes the model's own pitch back out,
/// so what is seen is always the collider's tilt.
class Shark : public FishPart {
 public:
  /// Trigger distance to the player and the distance scale of the ram (world units).
  float _radius = 6.0f;
  /// Seconds of wind-up.
  float _chargeTime = 2.5f;
  /// Seconds stuck after ramming scenery (real time).
  float _stuckTime = 3.0f;
  float _chargeMultiplier = 2.0f;
  /// Fraction of the wind-up during which the shark keeps turning towards the player.
  float _rotateTime = 0.75f;
  int _fishDamage = 30;
  /// The radial charge meter; its parent object is the warning shown during the wind-up.
  engine::Ref<SharkChargeArrow> _arrow;
  engine::Event<> _onAttackStart;
  engine::Event<> _onAttack;

  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnGraphicsCreated(engine::SpriteRenderer* renderer) override;
  void OnDeath() override;

  bool Attacking() const { return _attacking; }
  bool Stuck() const { return _stuck; }
  /// The ram's impulse strength per unit of mass at `distance` from the player.
  static float RamStrength(float distance, float radius, float chargeMultiplier);
  /// Degrees counter-clockwise that a model mirrored to face `heading`'s side turns to
  /// point its nose along it (-90..90).
  static float TiltOf(engine::Vector2 heading);
  /// The body's tilt now, in degrees counter-clockwise.
  float Tilt() const { return _tilt; }

 private:
  engine::Routine AttackRoutine();
  void ShowWarning(bool shown);
  void SetCanMove(bool value);
  void GetStuck();
  engine::Vector2 Position() const;
  engine::Vector2 ToPlayer() const;
  void TiltCollider(float dt);

  engine::Coroutine _attack;
  engine::Tween _charge;
  bool _attacking = false;
  bool _canRotate = false;
  bool _canStuck = false;
  bool _stuck = false;
  int _stuckGeneration = 0;
  /// Holds the fish's look; turned against the body's tilt.
  engine::Ref<engine::Transform> _look;
  float _tilt = 0.0f;
  float _lookRoll = 0.0f;
};

}  // namespace game
