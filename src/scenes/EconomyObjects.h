#pragma once

#include "economy/EquipmentCatalogue.h"
#include "economy/PlayerEquipment.h"
#include "economy/PlayerMoney.h"

namespace game {

/// The scene's wallet with both currencies (gold, gems) and their icons.
PlayerMoney& MakeWallet();
/// The scene's equipment stat table over the catalogue's stats.
PlayerEquipment& MakeEquipment(const EquipmentCatalogue& catalogue);

}  // namespace game
