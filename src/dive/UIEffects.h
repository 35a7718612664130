#pragma once

#include "dive/PlayerHydrogen.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/Volume.h"
#include "engine/tween/Sequence.h"

namespace game {

/// The low-oxygen warning: below 10 % of the tank the screen's edges pulse.
class UIEffects : public engine::Behaviour {
 public:
  engine::Ref<PlayerHydrogen> _player;
  engine::Ref<engine::Volume> _effectsVolume;

  /// Bound to the tank's change event.
  void OnOxygenUpdate(float amount);
  bool Pulsing() const { return _vignetteTween.IsActive(); }

  void Awake() override;

 private:
  engine::Vignette* _vignette = nullptr;
  engine::Sequence _vignetteTween;
};

}  // namespace game
