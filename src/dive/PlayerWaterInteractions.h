#pragma once

#include "dive/PlayerMovement.h"
#include "dive/PlayerViewer.h"
#include "dive/WaterHoldInteractable.h"
#include "dive/WaterInteractable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

namespace game {

/// The player's side of using things in the water: which usable object is current
/// (the last one whose trigger was entered), the use button's effect, and facing the
/// object while a hold runs. Lives on the player's root.
class PlayerWaterInteractions : public engine::Behaviour {
 public:
  /// Swings the knife; empty while the player has none.
  std::function<void()> _knife;
  /// Shown while a usable object is current and nothing is being held.
  engine::Ref<engine::GameObject> _hint;
  engine::Ref<PlayerMovement> _movement;
  engine::Ref<PlayerViewer> _viewer;
  /// The harpoon's aim during a hold: the direction to the object (normalised).
  engine::Event<engine::Vector2> _rotator;
  /// The current object, or null.
  engine::Event<WaterInteractable*> _onInteractableChange;
  /// True when the player is free (no hold running).
  engine::Event<bool> _onWaitingChange;

  /// The object's trigger was entered: it becomes current.
  void SetInteractable(WaterInteractable& object);
  /// The object's trigger was left: the previous one becomes current again.
  void RemoveInteractable(WaterInteractable& object);
  /// The hold object while a hold runs, else the current object, else null.
  WaterInteractable* Interactable() const;
  /// The use button: cancels a running hold (false), uses the current object (true),
  /// or swings the knife when `attackIfNoInteractable` (false).
  bool Interact(bool attackIfNoInteractable);
  /// Swings the knife unless a hold runs.
  void Attack();
  bool Waiting() const { return _waiting; }
  void SetWaiting(bool waiting);
  /// The objects whose trigger the player is in, the current one last.
  std::vector<WaterInteractable*> Interactables() const;

  void Update() override;

 private:
  void Prune();
  WaterInteractable* Current() const;

  engine::Ref<WaterHoldInteractable> _holdInteractable;
  std::vector<engine::Ref<WaterInteractable>> _interactables;
  bool _waiting = false;
};

}  // namespace game
