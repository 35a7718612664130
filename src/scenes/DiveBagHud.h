#pragma once

#include "dive/InventoryButton.h"
#include "dive/InventoryPanel.h"
#include "dive/InventoryView.h"
#include "dive/NewFishInfo.h"
#include "dive/OverweightIcon.h"
#include "dive/PlayerInventory.h"
#include "engine/core/Transform.h"

namespace game {

/// The bag's part of the dive screen: the weight counter (a button that opens the bag),
/// the overweight icon, the new-catch banner and the bag panel.
struct DiveBagHud {
  InventoryView* weight = nullptr;
  OverweightIcon* overweight = nullptr;
  NewFishInfo* banner = nullptr;
  InventoryButton* button = nullptr;
  InventoryPanel* panel = nullptr;
};

/// Builds the bag's screens on the dive's `canvas`, bound to `bag`.
DiveBagHud BuildDiveBagHud(engine::Transform* canvas, PlayerInventory& bag);

}  // namespace game
