#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class PlayerMovement;
class PlayerInventory;
class PlayerViewer;
class PlayerHydrogen;
class PlayerWaterInteractions;
class PlayerHarpoon;
class HarpoonSpear;

/// The hub through which the other dive components reach the player character: one
/// on the player's root, its references set by the scene. Every getter may return
/// null while the scene has not set that part.
class PlayerPresenter : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _graphicsParent;
  engine::Ref<PlayerMovement> _playerMovement;
  engine::Ref<PlayerInventory> _playerInventory;
  engine::Ref<PlayerViewer> _playerViewer;
  engine::Ref<PlayerHydrogen> _playerHydrogen;
  engine::Ref<PlayerWaterInteractions> _playerWaterInteractions;
  engine::Ref<PlayerHarpoon> _playerHarpoon;
  engine::Ref<HarpoonSpear> _harpoonSpear;

  /// The model root that turns to face left or right.
  engine::Transform* GraphicsParent() const { return _graphicsParent.Get(); }
  PlayerMovement* GetPlayerMovement() const { return _playerMovement.Get(); }
  PlayerInventory* GetPlayerInventory() const { return _playerInventory.Get(); }
  PlayerViewer* GetPlayerViewer() const { return _playerViewer.Get(); }
  PlayerHydrogen* GetPlayerHydrogen() const { return _playerHydrogen.Get(); }
  PlayerWaterInteractions* GetPlayerWaterInteractions() const { return _playerWaterInteractions.Get(); }
  PlayerHarpoon* GetPlayerHarpoon() const { return _playerHarpoon.Get(); }
  HarpoonSpear* GetHarpoonSpear() const { return _harpoonSpear.Get(); }

  /// False while the player is out of play (riding a submarine): fish neither harm nor chase it.
  bool IsAvailable = true;
};

}  // namespace game
