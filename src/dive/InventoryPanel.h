#pragma once

#include "dive/InventoryFish.h"
#include "dive/PlayerInventory.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/NumberText.h"

namespace game {

/// The bag panel: one row per caught entry, each with a button that throws it away,
/// the weight against the limit and an info box for the row last picked. Game time
/// stands still while it is open.
class InventoryPanel : public engine::Behaviour {
 public:
  engine::Ref<PlayerInventory> _inventory;
  engine::Prefab<InventoryFish> _fishPrefab;
  engine::Ref<engine::Transform> _inventoryParrent;
  engine::Ref<engine::Text> _infoText;
  engine::Ref<engine::GameObject> _emptyText;
  engine::Ref<NumberText> _weightCounter;
  engine::Ref<engine::Image> _icon;
  engine::Event<> _onOpen;

  void OnEnable() override;
  /// However the panel was hidden (its close button, Escape), the game runs again.
  void OnDisable() override { _pause.Release(); }

  /// Pauses the game and shows the panel.
  void OpenInventory();
  void CloseInventory();
  void RenderInventory();
  /// Shows one ingredient's picture, name, weight and speed in the info box.
  void RenderInfo(const Ingredient& fish);

 private:
  engine::PauseRequest _pause;
};

}  // namespace game
