#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerWaterInteractions;

/// Something the player can use while inside its trigger collider (a barrel, loot, the
/// boat's ladder). Entering the trigger offers it to the player; leaving withdraws it.
class WaterInteractable : public engine::Behaviour {
 public:
  /// Raised after a successful use.
  engine::Event<> _onInteraction;
  /// True: this became the player's current object; false: it stopped being it.
  engine::Event<bool> _onCanInteract;

  /// The player inside the trigger, or null.
  PlayerWaterInteractions* PlayerInteractions() const { return _interactions.Get(); }

  virtual bool Interactable() const = 0;
  /// Uses the object when Interactable: runs InteractAction, then raises _onInteraction.
  virtual void Interact();

  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
  /// Switched off or destroyed, it is withdrawn from the player inside its trigger.
  void OnDisable() override;

 protected:
  /// The object's effect.
  virtual void InteractAction() = 0;

  engine::Ref<PlayerWaterInteractions> _interactions;
};

}  // namespace game
