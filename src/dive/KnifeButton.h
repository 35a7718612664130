#pragma once

#include "dive/PlayerMovement.h"
#include "dive/PlayerWaterInteractions.h"
#include "dive/SpearState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

/// The dive screen's use button: uses the current object, or swings the knife when
/// nothing is current, `_knifeButton` is set and the knife is owned. Shown only while
/// swimming (not aiming, spear at rest), and then: with nothing current, only with a knife
/// owned; with an object that needs no hold current (the ladder), always; with one that
/// needs a hold, never (the hold control takes its place, so a player without a knife can
/// still use everything). Shows the knife or the use icon, and a busy face with two radial
/// fills while a hold runs. Lives on the button's root; the faces are its children.
class KnifeButton : public engine::Behaviour {
 public:
  /// Pressing with no object current swings the knife.
  bool _knifeButton = true;
  bool _isLeftButton = false;
  engine::Ref<PlayerWaterInteractions> _interactions;
  engine::Ref<engine::GameObject> _knifeIcon;
  engine::Ref<engine::GameObject> _EIcon;
  engine::Ref<engine::Image> _fill;
  engine::Ref<engine::Image> _fill2;
  engine::Ref<engine::GameObject> _default;
  engine::Ref<engine::GameObject> _waiting;
  /// The object shown or hidden by the state changes (the button's face as a whole).
  engine::Ref<engine::GameObject> _body;

  /// The button's press.
  void Invoke();
  void OnInteractableChange(WaterInteractable* object);
  void OnStateChange(PlayerMovement::State state);
  void OnStateChange(SpearState state);
  /// `free`: no hold runs.
  void OnWaitingChange(bool free);

 private:
  void Refresh();

  bool _swimming = true;
  bool _spearHome = true;
  engine::Ref<WaterInteractable> _current;
};

}  // namespace game
