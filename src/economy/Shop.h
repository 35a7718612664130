#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace game {

/// One offer of the shop's gem exchange.
struct ExchangeOffer {
  std::int32_t gems = 0;
  std::int32_t gold = 0;
};

/// The boat shop's gem exchange: gems for gold at fixed rates.
class Shop : public engine::Behaviour {
 public:
  /// The offers in button order; `typeId` of TryPurchaseCoins indexes them.
  std::vector<ExchangeOffer> _exchangeRate{{12, 1500}, {48, 4000}, {120, 12000}, {240, 25000}, {490, 60000}};

  /// Takes the offer's gems and adds its gold straight to the balance; when the gems
  /// fall short the gems panel opens and nothing changes. An index with no offer does
  /// nothing. Bound to the exchange buttons.
  void TryPurchaseCoins(int typeId);
};

}  // namespace game
