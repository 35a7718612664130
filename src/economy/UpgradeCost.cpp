/*
 * Prices an upgrade in gold from the fixed table or a growth rule, and converts gold prices to
 * gems.
 */
#include "economy/UpgradeCost.h"

#include "economy/MoneyMath.h"

#include <cmath>
#include <cstddef>

namespace game {

namespace {

constexpr float kGoldPerGem = 125.0f;

}  // namespace

std::int32_t UpgradePrice(const std::vector<int>& specificCost, StatIncrementType rule, std::int32_t defaultPrice,
                          std::int32_t priceIncrment, std::int32_t level) {
  if (level >= 0 && static_cast<std::size_t>(level) < specificCost.size()) {
    // Returned as it stands, so a kLockedPrice entry reaches the caller.
    return specificCost[static_cast<std::size_t>(level)];
  }
  switch (rule) {
    case StatIncrementType::Linear:
      // The 64-bit sum cannot overflow before it is clamped.
      return SaturateToInt32(static_cast<std::int64_t>(defaultPrice) +
                             static_cast<std::int64_t>(priceIncrment) * (static_cast<std::int64_t>(level) - 1));
    case StatIncrementType::Pow: {
      const float growth = std::pow(static_cast<float>(priceIncrment), static_cast<float>(level - 1));
      // Price 100 and increment 2 at level 4 give 100 × 2^3 = 800.
      return MultiplyRoundDown(defaultPrice, growth);
    }
    case StatIncrementType::Sqrt:
    case StatIncrementType::Log:
      return 0;
  }
  return 0;
}

std::int32_t GemPrice(std::int32_t goldPrice) {
  // 126 gold is 1.008 gems and costs 2; the float division keeps that fraction.
  return MultiplyRoundUp(1, static_cast<float>(goldPrice) / kGoldPerGem);
}

}  // namespace game
