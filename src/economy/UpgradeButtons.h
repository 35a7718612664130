#pragma once

#include "economy/EquipmentType.h"

#include <cstdint>

namespace game {

/// Which buttons an equipment row shows.
struct UpgradeButtons {
  bool skip = false;
  bool video = false;
  bool gold = false;
  bool gems = false;
};

/// A row's buttons: a locked row shows none; a video offer shows video and skip; else
/// gold when the balance covers the price, gems when it does not.
UpgradeButtons VisibleUpgradeButtons(bool video, bool enoughMoney, bool locked);

/// Upgrades left in a boat visit before the free video upgrade is offered.
std::int32_t StartingUpgradesCount(bool tutorialFinished);

/// The free video upgrade is offered on every row but the knife's while exactly one
/// upgrade is left.
bool OffersVideoUpgrade(std::int32_t upgradesCount, EquipmentType type);

}  // namespace game
