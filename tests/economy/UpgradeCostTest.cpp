/*
 * Checks what the next level costs in gold and what that price comes to in gems. A price table,
 * indexed by the current level, goes first; past its end the growth rule computes the price.
 */
#include "economy/UpgradeCost.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using game::StatIncrementType;

TEST(UpgradeCostTest, PricesAtTheExampleLevels) {
  struct Case {
    std::vector<int> table;
    StatIncrementType rule;
    int defaultPrice, increment, level, price;
  };
  const std::vector<int> table{0, 40, 90, game::kLockedPrice};
  // Linear adds the increment per level above the first: 100 + 50 × 4 = 300 at level 5. Pow
  // multiplies by it each time: 100 × 2 × 2 × 2 = 800 at level 4. Sqrt and Log give a price of 0.
  const Case cases[] = {
      {{}, StatIncrementType::Linear, 100, 50, 1, 100},
      {{}, StatIncrementType::Linear, 100, 50, 2, 150},
      {{}, StatIncrementType::Linear, 100, 50, 5, 300},
      {{}, StatIncrementType::Pow, 100, 2, 1, 100},
      {{}, StatIncrementType::Pow, 100, 2, 2, 200},
      {{}, StatIncrementType::Pow, 100, 2, 4, 800},
      {{}, StatIncrementType::Sqrt, 100, 2, 4, 0},
      {{}, StatIncrementType::Log, 100, 2, 4, 0},
      {table, StatIncrementType::Linear, 100, 50, 1, 40},
      {table, StatIncrementType::Linear, 100, 50, 2, 90},
      {table, StatIncrementType::Linear, 100, 50, 3, game::kLockedPrice},
      {table, StatIncrementType::Linear, 100, 50, 4, 250},  // past the table the rule prices
      // Far levels saturate instead of wrapping to a negative (free) price.
      {{}, StatIncrementType::Linear, 100, 100000000, 1000, std::numeric_limits<int>::max()},
      {{}, StatIncrementType::Pow, 100, 10, 40, std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::UpgradePrice(c.table, c.rule, c.defaultPrice, c.increment, c.level), c.price)
        << static_cast<int>(c.rule) << " at level " << c.level;
  }
}

TEST(UpgradeCostTest, GemPricesRoundUp) {
  struct Case {
    int gold, gems;
  };
  // One gem stands for 125 gold and a started gem counts in full, so 250 gives 2 and 251 gives 3.
  // A locked price converts to 0.
  const Case cases[] = {{100, 1}, {125, 1}, {250, 2}, {251, 3}, {0, 0}, {game::kLockedPrice, 0}};
  for (const Case& c : cases) EXPECT_EQ(game::GemPrice(c.gold), c.gems) << c.gold;
}

}  // namespace
