#pragma once

#include "dive/PlayerWaterInteractions.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/HoldButton.h"

namespace game {

/// The dive screen's hold control: usable exactly while the player's current object is
/// one that needs a hold (a barrel, a fish to cut up). Pressing it starts the hold, letting
/// go before the object is done cancels it, and its fill follows the object's wait. It is
/// how a player without a knife (whose use button stays hidden) works barrels and fish;
/// it shows only while it is usable.
class KnifeHoldButton : public HoldButton {
 public:
  engine::Ref<PlayerWaterInteractions> _interaction;
  /// Faded out and let through by the pointer while the control is not usable.
  engine::Ref<engine::CanvasGroup> _group;
  /// The pointer target pressed with it, usable exactly when this is.
  engine::Ref<engine::Selectable> _control;
  /// The radial fill showing the hold's progress.
  engine::Ref<engine::Image> _fill;

  bool Interactable() const override;

  void Awake() override;
  void Update() override;

 private:
  void StartHold();
  void StopHold();
  void Show(bool usable);

  bool _shownInteractable = true;
  /// A hold this control started is running and letting go cancels it.
  bool _holding = false;
  /// The ring's fill of a hold started elsewhere (the use key).
  float _keyFill = 0.0f;
};

}  // namespace game
