#pragma once

#include "economy/EquipmentCatalogue.h"
#include "economy/EquipmentIcon.h"
#include "economy/EquipmentUpgradePanel.h"
#include "economy/EquipmentUpgradeView.h"
#include "economy/IRewardedVideo.h"
#include "economy/PlayerMoneyAdded.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"

#include <memory>

namespace game {

/// One row of the equipment screen with all four buttons wired to the row.
engine::Prefab<EquipmentUpgradeView> EquipmentUpgradeViewPrefab();

/// The equipment screen priced by the catalogue's records; video offers go through
/// `rewardedVideo` (shared with the panel). Place it under a canvas.
engine::Prefab<EquipmentUpgradePanel> EquipmentUpgradePanelPrefab(const EquipmentCatalogue& catalogue,
                                                                  std::shared_ptr<IRewardedVideo> rewardedVideo);

/// The boat's equipment button: opens `panel`'s object and marks affordable upgrades.
engine::Prefab<EquipmentIcon> EquipmentIconPrefab(engine::Ref<EquipmentUpgradePanel> panel);

/// The money pop-up: icon and counted amount.
engine::Prefab<PlayerMoneyAdded> PlayerMoneyAddedPrefab();

}  // namespace game
