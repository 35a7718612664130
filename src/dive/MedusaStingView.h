#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace game {

/// What the player sees of a jellyfish's sting: a ring that throbs round the jellyfish
/// while the sting gathers, then a flash that sweeps out to the sting's reach and fades.
class MedusaStingView : public engine::Behaviour {
 public:
  /// The ring, on a child of the jellyfish; hidden while idle.
  engine::Ref<engine::SpriteRenderer> _ring;
  /// Reach of the sting in world units: where the flash ends.
  float _radius = 6.0f;

  void OnAttackStart();
  void OnAttack();

  void Start() override;
  void OnDestroy() override { _pulse.Kill(); }

 private:
  engine::Sequence _pulse;
};

}  // namespace game
