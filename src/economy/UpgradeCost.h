#pragma once

#include "economy/StatIncrementType.h"

#include <cstdint>
#include <vector>

namespace game {

/// The price table's mark of a level that cannot be bought.
inline constexpr std::int32_t kLockedPrice = -1;

/// Gold price of going from `level` to `level` + 1: the fixed table while `level` is
/// below its length, then Linear defaultPrice + priceIncrment(L − 1) or Pow
/// defaultPrice × priceIncrment^(L − 1) (single precision, truncated); Sqrt and Log
/// price 0. Saturates at the 32-bit range.
std::int32_t UpgradePrice(const std::vector<int>& specificCost, StatIncrementType rule, std::int32_t defaultPrice,
                          std::int32_t priceIncrment, std::int32_t level);

/// The gem price of a gold price: ceiling(gold / 125) in single precision.
std::int32_t GemPrice(std::int32_t goldPrice);

}  // namespace game
