/*
 * Tests the catalogue that keeps a record for each dish: its single instance, when a recipe counts
 * as discovered, and the price at the recorded level. Ingredient changes go through
 * IngredientStorage, and the catalogue works discovery out from what has arrived there, not from
 * what is left.
 */
#include "bar/DishCatalogue.h"

#include "bar/FoodFixture.h"
#include "bar/IngredientStorage.h"
#include "record/PlayerDataSaver.h"

#include <gtest/gtest.h>

namespace {

using game::DishCatalogue;
using game::IngredientStorage;

class DishCatalogueTest : public test::FoodTest {
 protected:
  DishCatalogue& catalogue() { return *DishCatalogue::Instance(); }
};

TEST_F(DishCatalogueTest, TheLoadCreatesTheInstanceOnceOverItsCatalogue) {
  ASSERT_NE(DishCatalogue::Instance(), nullptr);
  const DishCatalogue* first = DishCatalogue::Instance();
  game::IngredientsPreset other;
  // An empty preset: had it been accepted, looking up id 3 below would no longer find the sashimi.
  DishCatalogue::SetInstance(other);
  Load();
  EXPECT_EQ(DishCatalogue::Instance(), first) << "setting it again is ignored";
  EXPECT_EQ(catalogue()[3], sashimi);
  EXPECT_EQ(catalogue()[42], nullptr);
  const std::vector<const game::Dish*> inOrder(catalogue().begin(), catalogue().end());
  EXPECT_EQ(inOrder, food().Dish());
}

TEST_F(DishCatalogueTest, ARecipeIsDiscoveredOnceEachIngredientArrivedEvenIfSpentSince) {
  EXPECT_TRUE(catalogue().GetDiscovered(*miso)) << "empty recipe";
  EXPECT_FALSE(catalogue().GetDiscovered(*tunaRoll));
  IngredientStorage::AddIngredientAmount(*tuna, 1);
  EXPECT_FALSE(catalogue().GetDiscovered(*tunaRoll)) << "rice never received";
  EXPECT_TRUE(catalogue().GetDiscovered(*sashimi));
  // Sets the rice stock to 3 with no unit received; only AddIngredientAmount below counts as an
  // arrival and completes the roll's recipe.
  IngredientStorage::SetIngredientAmount(*rice, 3, 0);
  EXPECT_FALSE(catalogue().GetDiscovered(*tunaRoll)) << "stock alone is not a unit received";
  IngredientStorage::AddIngredientAmount(*rice, 1);
  IngredientStorage::SubtracktFishAmount(*rice, 10);
  IngredientStorage::SubtracktFishAmount(*tuna, 10);
  EXPECT_TRUE(catalogue().GetDiscovered(*tunaRoll)) << "spent since";
  EXPECT_FALSE(catalogue()[*tunaRoll].Discovered) << "the record follows at the next dive result";
}

TEST_F(DishCatalogueTest, RecordsAreReplacedWholeAndPricedAtTheirLevel) {
  EXPECT_EQ(catalogue().GetBuyCost(*tunaRoll), 20);
  game::DishStorageData record = catalogue()[*tunaRoll];
  record.Level = 2;
  EXPECT_EQ(catalogue().GetBuyCost(*tunaRoll), 20) << "a copy until written back";
  catalogue().Set(*tunaRoll, record);
  // Level 2 costs 20 * 1.5 * 1.5 = 45. Passing a level prices the dish at that level instead of
  // the recorded one, so level 1 gives 30.
  EXPECT_EQ(catalogue().GetBuyCost(*tunaRoll), 45);
  EXPECT_EQ(catalogue().GetBuyCost(*tunaRoll, 1), 30);
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  Load();
  EXPECT_EQ(catalogue()[*tunaRoll].Level, 2);
  EXPECT_EQ(catalogue()[*salmonNigiri].Level, 0);
}

}  // namespace
