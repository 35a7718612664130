#pragma once

#include "economy/EquipmentType.h"
#include "economy/StatIncrementType.h"

#include <vector>

namespace game {

/// A price record of the equipment upgrade screen, in gold.
struct EquipmentCost {
  /// The stat this record prices; ignored in the default record.
  EquipmentType Type = EquipmentType::AirTank;
  /// Price rule beyond the fixed table.
  StatIncrementType IncrementType = StatIncrementType::Linear;
  int DefaultPrice = 0;
  /// Parameter of the rule.
  int PriceIncrment = 0;
  /// Fixed prices indexed by the current level (the price of going one level up);
  /// -1 marks a level that cannot be bought.
  std::vector<int> SpecificCost;
};

}  // namespace game
