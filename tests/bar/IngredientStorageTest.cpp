/*
 * Checks the ingredient stock kept in the player record: how changes are counted and saved, how
 * best stars rise, how many portions a stock allows, and how ingredients are looked up by id. The
 * static calls work on the loaded record without a storage component, so just the last test
 * creates one, to reach the catalogue. Load() writes what was saved, drops the record and reads it
 * back. Checks after a Load() therefore prove saving, while checks without one see the record in
 * memory.
 */
#include "bar/IngredientStorage.h"

#include "bar/FoodFixture.h"
#include "engine/core/GameObject.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using game::IngredientStorage;

class IngredientStorageTest : public test::FoodTest {};

// Both counters are followed through a save: adding 3 to 5 in stock and 7 received gives 8 and 10,
// while subtracting 2 gives 3 and leaves the 7. Subtracting 8 stops at 0.
TEST_F(IngredientStorageTest, EveryStockChangeIsSavedAndReadBackByTheNextLoad) {
  struct Case {
    std::string change;
    // A plain function pointer is enough because the lambdas capture nothing; the ingredient
    // reaches them as the argument.
    void (*apply)(const game::Ingredient&);
    int amount;
    int totalCaught;
  };
  // Each starts from 5 in stock, 7 ever received.
  const Case cases[] = {
      {"add", [](const game::Ingredient& i) { IngredientStorage::AddIngredientAmount(i, 3); }, 8, 10},
      {"set", [](const game::Ingredient& i) { IngredientStorage::SetIngredientAmount(i, 2, 9); }, 2, 9},
      {"subtract", [](const game::Ingredient& i) { IngredientStorage::SubtracktFishAmount(i, 2); }, 3, 7},
      {"subtract past zero", [](const game::Ingredient& i) { IngredientStorage::SubtracktFishAmount(i, 8); }, 0, 7},
  };
  for (const Case& c : cases) {
    IngredientStorage::SetIngredientAmount(*salmon, 5, 7);
    ASSERT_TRUE(IngredientStorage::TrySetStars(*salmon, 3));
    IngredientStorage::SetIngredientAmount(*salmon, 5, 7);  // saves the stars too
    c.apply(*salmon);
    Load();
    const game::IngredientStorageData data = IngredientStorage::GetIngredientData(*salmon);
    EXPECT_EQ(data.Amount, c.amount) << c.change;
    EXPECT_EQ(data.TotalCaught, c.totalCaught) << c.change;
    EXPECT_EQ(data.MaxStarsAmount, 3) << c.change << ": the best stars are kept";
    // The stars survive the Load(), and TrySetStars refuses an equal offer, so without this reset
    // the ASSERT_TRUE of the next round would fail.
    game::PlayerData::Instance->FishData->at("fish_2").MaxStarsAmount = 0;
  }
}

TEST_F(IngredientStorageTest, TakingARecipeIsSavedLineByLine) {
  SetStock(tuna, 4);
  SetStock(rice, 4);
  ASSERT_TRUE(IngredientStorage::TryTakeIngredients(*tunaRoll, 3));
  Load();
  // Three rolls use one tuna and one rice each, so 4 - 3 = 1 of both must come back; a recipe line
  // that was not saved would still read 4.
  EXPECT_EQ(Stock(tuna), 1);
  EXPECT_EQ(Stock(rice), 1);
}

TEST_F(IngredientStorageTest, AFishAndAPlainIngredientWithTheSameIdKeepSeparateRecords) {
  IngredientStorage::AddIngredientAmount(*rice, 2);
  IngredientStorage::AddIngredientAmount(*tuna, 5);
  Load();
  // The record key joins the kind of ingredient to its id, which keeps the two apart although both
  // have id 1.
  EXPECT_EQ(game::PlayerData::Instance->FishData->at("ingredient_1").Amount, 2);
  EXPECT_EQ(game::PlayerData::Instance->FishData->at("fish_1").Amount, 5);
}

TEST_F(IngredientStorageTest, AddingRaisesOnIngredientAddAfterTheRecordIsWritten) {
  std::vector<std::pair<std::string, int>> seen;
  // Clears any write still pending, so that Pending() in the handler can be true only because of
  // the add itself. The Flush at the end of the handler does the same for the second add.
  game::PlayerDataSaver::Flush();
  const auto subscription = IngredientStorage::OnIngredientAdd.Subscribe([&](const game::Ingredient& i, int amount) {
    seen.emplace_back(i.Name() + " now " + std::to_string(IngredientStorage::GetIngredientData(i).Amount), amount);
    EXPECT_TRUE(game::PlayerDataSaver::Pending()) << "the change is saved before the event";
    game::PlayerDataSaver::Flush();
  });
  IngredientStorage::AddIngredientAmount(*tuna, 2);
  IngredientStorage::AddIngredientAmount(*tuna, 1);
  // The event carries the amount added, not the new stock: the second add passes 1 while the
  // record already reads 3.
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"Tuna now 2", 2}, {"Tuna now 3", 1}}));
}

TEST_F(IngredientStorageTest, StarsOnlyRiseAndAreNotSavedByThemselves) {
  struct Case {
    int offered;
    bool kept;
    int best;
  };
  // The rounds build on one record, so their order matters: an equal or lower offer is refused and
  // leaves the 2, then 3 replaces it.
  const Case cases[] = {{2, true, 2}, {2, false, 2}, {1, false, 2}, {3, true, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(IngredientStorage::TrySetStars(*tuna, c.offered), c.kept) << c.offered;
    EXPECT_EQ(IngredientStorage::GetIngredientData(*tuna).MaxStarsAmount, c.best) << c.offered;
  }
  // No stock change follows the stars here, so nothing has asked for a save and the reload finds
  // 0.
  Load();
  EXPECT_EQ(IngredientStorage::GetIngredientData(*tuna).MaxStarsAmount, 0) << "the caller saves after the catch";
}

TEST_F(IngredientStorageTest, SubtractingMovesTowardZeroAndKeepsTheTotalCaught) {
  struct Case {
    int stock;
    int taken;
    int left;
  };
  const Case cases[] = {{5, 2, 3}, {5, 5, 0}, {5, 8, 0}, {0, 1, 0}, {5, 0, 5}};
  for (const Case& c : cases) {
    IngredientStorage::SetIngredientAmount(*salmon, c.stock, 20);
    IngredientStorage::SubtracktFishAmount(*salmon, c.taken);
    EXPECT_EQ(Stock(salmon), c.left) << c.stock << " - " << c.taken;
    EXPECT_EQ(IngredientStorage::GetIngredientData(*salmon).TotalCaught, 20);
  }
}

// The portions are the smallest whole quotient of stock and need over the recipe: 5 tuna at two
// each allow 2, however much rice there is. A result of -1 means that no line sets a limit.
TEST_F(IngredientStorageTest, PortionsTheStockAllows) {
  game::Dish twoTunaOneRice;
  twoTunaOneRice._receip = {{tuna, 2}, {rice, 1}};
  // Lines with the same ingredient must be added up: 5 tuna at 1 + 1 per portion allow 2, where
  // judging each line alone would allow 5.
  game::Dish tunaListedTwice;
  tunaListedTwice._receip = {{tuna, 1}, {tuna, 1}};
  game::Dish askingForNothing;
  askingForNothing._receip = {{tuna, 0}};
  struct Case {
    std::string name;
    const game::Dish* dish;
    int tuna;
    int rice;
    int maxCook;
    int canCookUpTo;  // CanCook(dish, n) holds for n <= this and fails above
  };
  const Case cases[] = {
      {"empty recipe", miso, 0, 0, -1, 1000},
      {"stock 5, two per portion", &twoTunaOneRice, 5, 9, 2, 2},
      {"second line limits", &twoTunaOneRice, 9, 3, 3, 3},
      {"nothing in stock", &twoTunaOneRice, 0, 9, 0, 0},
      {"one ingredient on two lines", &tunaListedTwice, 5, 0, 2, 2},
      {"a line asking for nothing", &askingForNothing, 0, 0, -1, 1000},
  };
  for (const Case& c : cases) {
    SetStock(tuna, c.tuna);
    SetStock(rice, c.rice);
    EXPECT_EQ(IngredientStorage::MaxCookAmount(*c.dish), c.maxCook) << c.name;
    EXPECT_TRUE(IngredientStorage::CanCook(*c.dish, c.canCookUpTo)) << c.name;
    // 1000 marks the dishes without a limit, which have no first failing amount to test.
    if (c.canCookUpTo < 1000) {
      EXPECT_FALSE(IngredientStorage::CanCook(*c.dish, c.canCookUpTo + 1)) << c.name;
    }
  }
}

TEST_F(IngredientStorageTest, TakingIngredientsIsAllOrNothing) {
  SetStock(tuna, 5);
  SetStock(rice, 1);
  // Two rolls need 2 rice and just 1 is there. Tuna is the first line of the recipe and has enough
  // stock, so its unchanged 5 shows that the shortage is found before anything is taken.
  EXPECT_FALSE(IngredientStorage::TryTakeIngredients(*tunaRoll, 2));
  EXPECT_EQ(Stock(tuna), 5);
  EXPECT_EQ(Stock(rice), 1);
  EXPECT_TRUE(IngredientStorage::TryTakeIngredients(*tunaRoll, 1));
  EXPECT_EQ(Stock(tuna), 4);
  EXPECT_EQ(Stock(rice), 0);
  EXPECT_TRUE(IngredientStorage::TryTakeIngredients(*miso, 50)) << "an empty recipe takes nothing";
  EXPECT_EQ(Stock(tuna), 4);
}

TEST_F(IngredientStorageTest, TheCatalogueIsReachedThroughTheSingleInstance) {
  EXPECT_FALSE(IngredientStorage::Initialized());
  EXPECT_EQ(IngredientStorage::GetById(2), nullptr) << "no catalogue without an instance";
  auto& first = engine::CreateGameObject("storage").AddComponent<IngredientStorage>();
  first._possibleFish = &food();
  // A Ref turns false once its object is destroyed, which lets the test watch the removal after
  // the frame has run.
  const engine::Ref<engine::GameObject> second = &engine::CreateGameObject("second");
  second->AddComponent<IngredientStorage>();
  StepFrames(1);
  ASSERT_TRUE(IngredientStorage::Initialized());
  EXPECT_EQ(&IngredientStorage::Instance(), &first);
  EXPECT_FALSE(second) << "a second storage removes its own object";
  EXPECT_EQ(IngredientStorage::GetById(1), rice) << "the first with that id, in catalogue order";
  EXPECT_EQ(IngredientStorage::GetById(2), salmon);
  EXPECT_EQ(IngredientStorage::GetById(9), nullptr);
  // The index is a position in the catalogue, not an id: position 0 is rice, 1 is tuna, and 4 is
  // just past the four entries.
  EXPECT_EQ(first[1], tuna);
  EXPECT_EQ(first[4], nullptr);
  EXPECT_EQ(first.Ingredients(), (std::vector<const game::Ingredient*>{rice, tuna, salmon, nori}));
}

}  // namespace
