#pragma once

#include "dive/WaterHoldInteractable.h"
#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>

namespace game {

/// The status lights of a submarine.
enum class SubmarineLight { Green = 0, Red = 1, Off = 2 };

/// A sunken submarine: a stop of the fast-travel network on the sea floor. Used after a
/// hold, it is unlocked for good and opens the chooser of destinations; after a ride
/// from or to it, it recharges for a while.
class Submarine : public WaterHoldInteractable {
 public:
  /// Unique per submarine; the player record keeps the unlocked ones by it.
  std::int32_t _id = 0;
  /// Smoke of a used (recharging) submarine.
  engine::Ref<engine::ParticleSystem> _brokenEffects;
  /// The model.
  engine::Ref<engine::GameObject> _submarineGraphics;
  engine::Ref<engine::Text> _signText;
  /// The status sign, shown in place of the model while the chooser looks elsewhere.
  engine::Ref<engine::GameObject> _signGraphics;
  /// The invitation to use it.
  engine::Ref<engine::GameObject> _label;
  /// The recharge ring: drawn as the share of a circle still to wait. Its parent is
  /// shown while recharging.
  engine::Ref<engine::LineRenderer> _timerImage;
  engine::Ref<engine::GameObject> _greenLight;
  engine::Ref<engine::GameObject> _redLight;
  engine::Ref<engine::GameObject> _offLight;
  /// The arrival animation: the model starts sinking into place, then the player is let out.
  engine::Event<> _onSailed;
  engine::Event<> _onDroppedPlayer;
  bool _interactable = true;

  std::int32_t Id() const { return _id; }
  /// Its id is in the player record's unlocked list.
  bool Unlocked() const;
  bool Interactable() const override { return _interactable; }

  void Start() override;
  /// The model when `submarine` is true, the sign otherwise.
  void ToggleGraphics(bool submarine);
  /// Not usable; the invitation hides.
  void Deactivate();
  /// Recharges for `seconds` of game time (light off, the ring running down), then is
  /// usable again with its light by its unlocked state.
  void Reactivate(float seconds);
  /// Exactly the matching light shows, and the sign says "Open" or "Closed".
  void RenderLight(SubmarineLight light);
  /// Sinks the model into its rest place while it turns, then calls `onFinish`.
  void PlayAnimation(std::function<void()> onFinish);
  /// Starts the smoke of a used submarine.
  void Break();
  /// Fill of the recharge ring, 1 (just used) to 0 (ready).
  float TimerFill() const { return _timerFill; }

 protected:
  void InteractAction() override;

 private:
  engine::Routine Recharge(float seconds);
  void SetTimerFill(float fill);

  engine::Coroutine _recharge;
  float _timerFill = 0.0f;
};

}  // namespace game
