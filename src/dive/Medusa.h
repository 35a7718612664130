#pragma once

#include "dive/FishPart.h"
#include "engine/async/Routine.h"
#include "engine/core/Event.h"

namespace game {

/// A jellyfish: once it sees the player it gathers a sting and, `kStingDelay` seconds
/// later, every oxygen tank within `_radius` loses a tenth of its maximum, whether or
/// not its diver is in play.
class Medusa : public FishPart {
 public:
  /// Game seconds between seeing the player and the sting.
  static constexpr float kStingDelay = 2.5f;
  /// Share of each tank's maximum that a sting takes.
  static constexpr float kStingShare = 0.1f;

  /// Reach of the sting in world units.
  float _radius = 6.0f;
  engine::Event<> _onAttackStart;
  engine::Event<> _onAttack;

  void OnEnable() override;
  void OnPlayerSeen() override;
  void OnDeath() override { StopAllCoroutines(); }

  bool Attacking() const { return _attacking; }

 private:
  engine::Routine Sting();
  void StingAround();

  engine::Coroutine _sting;
  bool _attacking = false;
};

}  // namespace game
