/*
 * Checks the summary made at the end of a dive: the catch grouped by kind, the dishes it opened
 * and whether it set a depth record. Building a FishingResult also changes the dish catalogue and
 * the player data, so the tests call Load() and read both back as saved.
 */
#include "dive/FishingResult.h"

#include "bar/DishCatalogue.h"
#include "bar/FoodFixture.h"
#include "bar/IngredientStorage.h"
#include "record/PlayerData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::DishCatalogue;
using game::FishingResult;
using game::IngredientStorage;

class FishingResultTest : public test::FoodTest {
 protected:
  /// What leaving the dive does: the catch into the stock, then the result.
  FishingResult Leave(float depth, const std::vector<const game::Ingredient*>& caught) {
    // The stock must be filled before the result is built, because dishes are opened by what is in
    // stock and not by this catch alone.
    for (const game::Ingredient* fish : caught) IngredientStorage::AddIngredientAmount(*fish, 1);
    return FishingResult(depth, caught);
  }
};

TEST_F(FishingResultTest, TheCatchIsGroupedByKindAndOpensTheDishesWhoseIngredientsAllArrived) {
  DishCatalogue& dishes = *DishCatalogue::Instance();
  game::DishStorageData levelled = dishes[*sashimi];
  levelled.Level = 3;
  dishes.Set(*sashimi, levelled);

  const FishingResult result = Leave(12.0f, {tuna, salmon, tuna});
  // Kinds stand in the order of their first appearance, so the second tuna joins the first
  // although a salmon came between them.
  const std::vector<FishingResult::Catch> expected{{tuna, 2}, {salmon, 1}};
  EXPECT_EQ(result.CaughtFish(), expected);
  // The roll still lacks rice; a recipe wanting two salmon opens with the first.
  EXPECT_EQ(result.DishOpened(), (std::vector<const game::Dish*>{salmonNigiri, sashimi}));
  EXPECT_TRUE(dishes[*sashimi].Discovered);
  EXPECT_TRUE(dishes[*sashimi].IsNew);
  EXPECT_EQ(dishes[*sashimi].Level, 3) << "the rewrite keeps the dish's progress";
  EXPECT_FALSE(dishes[*tunaRoll].Discovered);

  EXPECT_TRUE(Leave(5.0f, {tuna}).DishOpened().empty()) << "a dish opens once";
  // Rice arrives alone here, yet the roll opens, because the tuna from the two calls before is
  // still in stock.
  const FishingResult withRice = Leave(5.0f, {rice});
  EXPECT_EQ(withRice.DishOpened(), (std::vector<const game::Dish*>{tunaRoll, riceBall}))
      << "the tuna of an earlier dive counts";
  Load();
  EXPECT_TRUE((*DishCatalogue::Instance())[*tunaRoll].Discovered) << "saved";
}

TEST_F(FishingResultTest, TheDepthRecordIsKeptOnlyWhenTheDiveWentDeeper) {
  struct Case {
    float stored;
    float depth;
    bool record;
    float after;
  };
  // A record needs a strictly greater depth: 40 against a stored 40 changes nothing, 41.2 replaces
  // it, and a first dive to 3 beats the initial 0.
  const Case cases[] = {
      {40.0f, 37.5f, false, 40.0f},
      {40.0f, 40.0f, false, 40.0f},
      {40.0f, 41.2f, true, 41.2f},
      {0.0f, 3.0f, true, 3.0f},
  };
  for (const Case& c : cases) {
    game::PlayerData::Instance->MaxDepth = c.stored;
    const FishingResult result = Leave(c.depth, {});
    EXPECT_EQ(result.DepthRecord(), c.record) << c.stored << " then " << c.depth;
    EXPECT_FLOAT_EQ(result.Depth(), c.depth);
    Load();
    EXPECT_FLOAT_EQ(game::PlayerData::Instance->MaxDepth, c.after) << "as saved, " << c.stored << " then " << c.depth;
  }
}

}  // namespace
