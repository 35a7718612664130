#pragma once

#include <cstdint>

namespace game {

/// One offer of the shop's gem exchange: `gems` buy `gold`.
struct ExchangeOffer {
  std::int32_t gems = 0;
  std::int32_t gold = 0;
};

}  // namespace game
