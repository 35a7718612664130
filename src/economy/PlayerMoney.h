#pragma once

#include "economy/Currency.h"
#include "economy/CurrencyStorage.h"

namespace game {

/// The game's wallet: a failed take opens the not-enough panel of that currency.
class PlayerMoney : public CurrencyStorage<Currency> {
 protected:
  void OnFailedToTake(game::Currency currency, std::int32_t amount) override;
};

}  // namespace game
