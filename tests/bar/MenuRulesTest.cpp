#include "bar/MenuRules.h"
#include "bar/StarFill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MenuRulesTest, SignNumberShowsWhatIsLeftToSell) {
  struct Case {
    int maxCook;
    int remaining;
    int initial;
    std::string text;
    bool outOfStock;
  };
  const Case cases[] = {
      {-1, -5, -1, "∞", false},  // empty recipe, however often sold
      {-1, 0, 3, "∞", false},
      {7, 3, 5, "3/5", false},   // the menu limits
      {2, 3, 5, "2/5", false},   // the stock limits
      {5, 0, 1, "0/1", true},    // sold out, still listed
      {0, 4, 4, "0/4", true},    // out of ingredients
      {6, -1, -1, "6/∞", false},  // a base-menu dish with a recipe: only the stock limits
      {0, -3, -1, "0/∞", true},
  };
  for (const Case& c : cases) {
    const game::SignNumber number = game::MenueSignNumber(c.maxCook, c.remaining, c.initial);
    EXPECT_EQ(number.text, c.text) << c.maxCook << " " << c.remaining << "/" << c.initial;
    EXPECT_EQ(number.outOfStock, c.outOfStock) << c.text;
  }
}

TEST(MenuRulesTest, StarsFillWholeThenTheFractionThenNothing) {
  struct Case {
    float stars;
    int count;
    std::vector<float> fill;
  };
  const Case cases[] = {
      {0.0f, 3, {0, 0, 0}},         {2.0f, 3, {1, 1, 0}},       {2.5f, 3, {1, 1, 0.5f}},
      {0.25f, 3, {0.25f, 0, 0}},    {3.0f, 3, {1, 1, 1}},       {4.5f, 3, {1, 1, 1}},
      {-1.0f, 3, {0, 0, 0}},        {1.5f, 0, {}},              {1.75f, 5, {1, 0.75f, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(game::StarFill(c.stars, c.count), c.fill) << c.stars << " of " << c.count;
}

}  // namespace
