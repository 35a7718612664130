#pragma once

#include "dive/PlayerMovement.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/media/TwoBoneIKConstraint.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Sequence.h"

namespace game {

class FishHealth;

/// The diver's knife, on a child of the player: a short swing that cuts every fish its
/// trigger touches during the arc. A blow that kills counts towards the knife
/// achievements of the player record.
class Knife : public engine::Behaviour {
 public:
  struct KnifeEvents {
    engine::Event<> _onAttackStart;
    engine::Event<> _onAttackEnd;
  };

  /// The blade's trigger; on only during the cutting arc.
  engine::Ref<engine::Collider2D> _collider;
  /// Which side the diver faces.
  engine::Ref<PlayerMovement> _movement;
  /// The knife model's pivot, swung by the attack; its object is the knife shown.
  engine::Ref<engine::Transform> _graphicsPivot;
  engine::Ref<engine::TwoBoneIKConstraint> _leftHand;
  engine::Ref<engine::TwoBoneIKConstraint> _rightHand;
  KnifeEvents _knifeEvents;

  /// Swings the knife; ignored while a swing runs.
  void Attack();
  bool Attacking() const { return _attacking; }
  /// Damage of one blow: the Knife stat value, truncated.
  static int Damage();

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnDestroy() override { _attackSequence.Kill(); }

 private:
  void Show(bool shown);
  void SetColliderOn(bool on);
  void Cut(FishHealth& health);

  engine::Sequence _attackSequence;
  bool _attacking = false;
};

}  // namespace game
