/*
 * Checks the dish price over a table of base costs and levels, including a free dish and level 0,
 * which leaves the base cost unchanged.
 */
#include "bar/Dish.h"
#include "bar/DishPricing.h"

#include <gtest/gtest.h>

namespace {

struct PriceCase {
  int baseCost;
  int level;
  int price;
};

// Halves go to the even neighbour: 22.5 -> 22, 37.5 -> 38, 10.5 -> 10.
TEST(DishPricingTest, PriceIsOnePointFiveToTheLevelTimesTheBaseRoundedHalfToEven) {
  // Other fractions round to the nearest: 33.75 gives 34 and 50.625 gives 51.
  const PriceCase cases[] = {
      {10, 0, 10}, {10, 1, 15}, {10, 2, 22}, {10, 3, 34}, {10, 4, 51},
      {25, 1, 38}, {7, 1, 10},  {0, 3, 0},   {3, 0, 3},
  };
  for (const PriceCase& c : cases) {
    game::Dish dish;
    dish._cost = c.baseCost;
    EXPECT_EQ(game::GetBuyCost(dish, c.level), c.price) << "base " << c.baseCost << " level " << c.level;
  }
}

}  // namespace
