/*
 * Plays a new player's first dive through GameDriver and checks the bag from landing a fish to
 * finding it in the saves. The fixture leaves the diver in the water, with `bag` pointing at the
 * diver's inventory and `fish` at the catalogue's fish; both point into the running game and own
 * nothing. Land puts a fish straight into the bag without any shooting, so frames have to run
 * before the screen is read. The tests then follow the catch to the stock and a restart, throw an
 * entry away, and compare swimming speed with an empty and an overloaded bag.
 */
#include "bar/IngredientStorage.h"
#include "dive/Fish.h"
#include "dive/PlayerInventory.h"
#include "engine/data/TranslationKeys.h"
#include "e2e/DiveSteps.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Time.h"
#include "record/PlayerData.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"
#include "ui/LabelLocalization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::SceneIndexConsts;
using test::GameDriver;

/// A new player's first dive, with the diver's bag at hand.
class BagE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
    bag = test::Diver(game).GetComponent<game::PlayerInventory>();
    ASSERT_TRUE(bag);
    for (const game::Ingredient* ingredient : game.Setup().catalogues->_ingredientsPreset.Ingredients()) {
      if (dynamic_cast<const game::Fish*>(ingredient)) fish.push_back(ingredient);
    }
    // The panel test lands two different fish, so that it can tell which entry was thrown away.
    ASSERT_GE(fish.size(), 2u);
  }

  /// What the harpoon does with a landed fish.
  void Land(const game::Ingredient& caught) { ASSERT_TRUE(bag->TryAddIngredient(caught, 2)); }

  GameDriver game;
  game::PlayerInventory* bag = nullptr;
  std::vector<const game::Ingredient*> fish;
};

TEST_F(BagE2ETest, TheCatchShowsOnTheScreenAndGoesIntoTheStockWhenTheDiverClimbsOut) {
  const game::Ingredient& first = *fish[0];
  const int stockBefore = game::IngredientStorage::GetIngredientData(first).Amount;
  Land(first);
  game.RunFrames(2);
  EXPECT_EQ(game.TextAt("Canvas/NewFishInfo/Name"),
            game::LabelLocalization::Translate(engine::TranslationKey(first.Name())));
  EXPECT_TRUE(game.Find("Canvas/NewFishInfo/New")->activeSelf()) << "a first specimen is news";
  // The cast drops the fraction of the limit, so a limit of 12.5 would be looked for as "12"
  // anywhere in the counter's text.
  const std::string counter = game.TextAt("Canvas/BagButton/Weight");
  EXPECT_NE(counter.find(std::to_string(static_cast<int>(bag->MaxWeight()))), std::string::npos) << counter;

  test::LeaveAtTheLadder(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  EXPECT_EQ(game::IngredientStorage::GetIngredientData(first).Amount, stockBefore + 1);
  EXPECT_EQ(game::IngredientStorage::GetIngredientData(first).MaxStarsAmount, 2);

  // The next start reads the catch back from the saves (into a catalogue of its own).
  const std::string key = first.SaveKey();
  // From here on `first` must not be used, since it refers to an ingredient of the run that ends;
  // the key and the earlier amount were copied for this.
  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  const auto records = game::PlayerData::Instance->FishData.value();
  ASSERT_TRUE(records.count(key));
  EXPECT_EQ(records.at(key).Amount, stockBefore + 1);
}

TEST_F(BagE2ETest, TheBagPanelPausesTheDiveAndThrowsAnEntryAway) {
  Land(*fish[0]);
  Land(*fish[1]);
  game.TapPath("Canvas/BagButton");
  game.RunFrames(2);
  ASSERT_TRUE(game.Find("Canvas/BagPanel")->activeSelf());
  EXPECT_TRUE(engine::PauseRequest::AnyActive());

  // The path carries no row number and has to reach the first entry's row: of fish[0] and fish[1],
  // only fish[1] may be left.
  game.TapPath("Canvas/BagPanel/Window/List/Content/Row/ThrowAway");
  game.RunFrames(2);
  ASSERT_EQ(bag->Entries().size(), 1u);
  EXPECT_EQ(bag->Entries()[0].first, fish[1]);

  game.PressKey(engine::Key::Tab);
  game.RunFrames(2);
  EXPECT_FALSE(game.Find("Canvas/BagPanel")->activeSelf());
  EXPECT_FALSE(engine::PauseRequest::AnyActive());
}

TEST_F(BagE2ETest, AFullBagSlowsTheDiver) {
  // Gives the x distance covered in 1.5 s to the right. The way back and the second of rest belong
  // to the measurement: without them the second run would start elsewhere or still be drifting.
  const auto distance = [&] {
    const float start = test::DiverPosition(game).x;
    test::Swim(game, {1.0f, 0.0f}, 1.5);
    const float travelled = test::DiverPosition(game).x - start;
    test::Swim(game, {-1.0f, 0.0f}, 1.5);  // back, to swim the same water again
    game.RunSeconds(1.0);
    return travelled;
  };
  const float empty = distance();
  while (bag->TryAddIngredient(*fish[0], 2)) {
  }
  // The bag takes fish beyond its nominal limit, so the loop ends at a refusal well above it: with
  // a limit of 10 the load must be over 13.
  ASSERT_GT(bag->TotalWeight(), bag->MaxWeight() * 1.3f);
  const float loaded = distance();
  // Makes the ratio below meaningful: a diver who covers 5 units empty must cover less than 4
  // loaded.
  EXPECT_GT(empty, 1.0f);
  EXPECT_LT(loaded, empty * 0.8f) << "empty " << empty << ", loaded " << loaded;
}

}  // namespace
