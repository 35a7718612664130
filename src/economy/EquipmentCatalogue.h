#pragma once

#include "economy/EquipmentCost.h"
#include "economy/EquipmentStat.h"
#include "economy/ExchangeOffer.h"

#include <vector>

namespace game {

/// The five equipment stats in display order with the upgrade screen's price records.
/// Designer data, read-only once loaded.
struct EquipmentCatalogue {
  /// One stat per EquipmentType, in display order.
  std::vector<EquipmentStat> _statsList;
  /// Prices of a stat that has no record of its own.
  EquipmentCost _defaultCost;
  /// At most one record per EquipmentType.
  std::vector<EquipmentCost> _specificCost;
  /// The shop's gem exchange, in button order.
  std::vector<ExchangeOffer> _exchangeRate;
};

}  // namespace game
