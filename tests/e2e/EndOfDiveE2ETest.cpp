/*
 * Plays a new player's first dive to its end in three ways, an empty tank, a gem revive and the
 * ladder, and checks what the player keeps each time. Each test starts inside the running dive;
 * catches go straight into the bag and the tank is emptied by its setter, so nothing hangs on
 * hunting or on breathing the air away. The tests then drive real screens by their translated
 * texts and watch the scene index, the gems and the pause requests. Bag and tank belong to the
 * diver, so they are read only before the bar's scene is awaited.
 */
#include "bar/IngredientStorage.h"
#include "dive/EndGameScreen.h"
#include "dive/Fish.h"
#include "dive/PlayerHydrogen.h"
#include "dive/PlayerInventory.h"
#include "e2e/DiveSteps.h"
#include "economy/PlayerMoney.h"
#include "engine/core/PauseRequest.h"
#include "engine/data/TranslationKeys.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"
#include "ui/LabelLocalization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using game::SceneIndexConsts;
using test::GameDriver;

/// A new player's first dive with two fish in the bag, until the air runs out.
class EndOfDiveE2ETest : public ::testing::Test {
 protected:
  // A failed ASSERT inside a helper leaves only that helper; the wrapper stops the setup here too,
  // before the diver is looked up.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
    tank = test::Diver(game).GetComponent<game::PlayerHydrogen>();
    bag = test::Diver(game).GetComponent<game::PlayerInventory>();
    ASSERT_TRUE(tank && bag);
    // The catalogue mixes fish with other ingredients, so the cast picks the fish. Two kinds are
    // needed: tests land `fish[0]` and `fish[1]`.
    for (const game::Ingredient* ingredient : game.Setup().catalogues->_ingredientsPreset.Ingredients()) {
      if (dynamic_cast<const game::Fish*>(ingredient)) fish.push_back(ingredient);
    }
    ASSERT_GE(fish.size(), 2u);
  }

  void Land(const game::Ingredient& caught) { ASSERT_TRUE(bag->TryAddIngredient(caught, 2)); }

  void SetGems(int amount) {
    game::PlayerMoney::GetCurrency(game::Currency::Gems).SetAmount(amount);
  }

  int Gems() const { return game::PlayerMoney::GetCurrency(game::Currency::Gems).Amount(); }

  // Two frames pass after the tank is emptied, so the game has reacted before a test looks at the
  // screen.
  void RunOutOfAir() {
    tank->SetHydrogenAmount(0.0f);
    game.RunFrames(2);
  }

  // A missing screen counts as not shown, and so does one under a switched-off parent.
  bool EndScreenShown() const {
    engine::GameObject* screen = game.Find("EndCanvas/EndGameScreen");
    return screen && screen->activeInHierarchy();
  }

  std::string Name(const game::Ingredient& ingredient) const {
    return game::LabelLocalization::Translate(engine::TranslationKey(ingredient.Name()));
  }

  GameDriver game;
  game::PlayerHydrogen* tank = nullptr;
  game::PlayerInventory* bag = nullptr;
  std::vector<const game::Ingredient*> fish;
};

TEST_F(EndOfDiveE2ETest, WhenTheCountdownRunsOutTheBarOpensWithTheWholeCatchSavedAndTheResultShown) {
  Land(*fish[0]);
  Land(*fish[0]);
  Land(*fish[1]);
  // The stock is compared as a difference, so it does not matter what a new player starts with.
  const int stockBefore = game::IngredientStorage::GetIngredientData(*fish[0]).Amount;
  RunOutOfAir();
  ASSERT_TRUE(EndScreenShown());
  EXPECT_TRUE(engine::PauseRequest::AnyActive()) << "the dive stands still behind the screen";
  EXPECT_TRUE(game.Shows(GameDriver::T("end_revive_gems"))) << "no video service: the gem offer is the one shown";
  EXPECT_FALSE(game.Find("EndCanvas/EndGameScreen/AdScreen/Window/VideoButton")->activeSelf());
  // The price is the bag's weight rounded up, plus 5: a bag of 7.2 would cost 8 + 5 = 13.
  EXPECT_EQ(game.TextAt("EndCanvas/EndGameScreen/AdScreen/Window/GemsButton/Cost"),
            std::to_string(static_cast<int>(std::ceil(bag->TotalWeight())) + 5));

  // The countdown runs on real time: eight seconds in, the dive is still there.
  game.RunFrames(8 * 60);
  EXPECT_EQ(game.SceneIndex(), SceneIndexConsts::DIVE);
  EXPECT_EQ(game.TextAt("EndCanvas/EndGameScreen/AdScreen/Window/Digits"), "0");
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI, 2.0));

  // Two of the three landed fish are of this kind, hence 2 more here and "×2" in the result below.
  EXPECT_EQ(game::IngredientStorage::GetIngredientData(*fish[0]).Amount, stockBefore + 2);
  game.RunFrames(2);
  ASSERT_TRUE(game.Shows(GameDriver::T("dive_result_title")));
  EXPECT_TRUE(game.Shows(Name(*fish[0])));
  EXPECT_TRUE(game.Shows(Name(*fish[1])));
  EXPECT_TRUE(game.Shows("×2"));
  // The result holds a pause of its own, which must be gone once it is closed.
  EXPECT_TRUE(engine::PauseRequest::AnyActive());
  game.Tap(GameDriver::T("ok"));
  game.RunFrames(2);
  EXPECT_FALSE(game.Shows(GameDriver::T("dive_result_title")));
  EXPECT_FALSE(engine::PauseRequest::AnyActive());
}

TEST_F(EndOfDiveE2ETest, AGemReviveRefillsTheTankOnceAndTheNextEmptyTankGoesStraightToTheBar) {
  Land(*fish[0]);
  // Worked out from the weight, so that exactly 3 gems are left after paying.
  const int cost = static_cast<int>(std::ceil(bag->TotalWeight())) + 5;
  SetGems(cost + 3);
  RunOutOfAir();
  game.RunFrames(90);  // the offer has grown in
  game.Tap(GameDriver::T("end_revive_gems"));
  game.RunFrames(2);
  EXPECT_FALSE(EndScreenShown());
  EXPECT_FALSE(engine::PauseRequest::AnyActive());
  EXPECT_EQ(Gems(), 3);
  // The slack of 0.5 allows for air used in the frames since the revive.
  EXPECT_NEAR(tank->HydrogenAmount(), tank->MaxAmount() * 0.4f, 0.5f);

  // The diver dives on, well past the countdown's length.
  game.RunSeconds(12.0);
  EXPECT_EQ(game.SceneIndex(), SceneIndexConsts::DIVE);
  EXPECT_GT(tank->HydrogenAmount(), 0.0f);

  RunOutOfAir();
  // Half a second is far less than the countdown, so arriving in time means that no offer held the
  // dive up.
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI, 0.5)) << "no second revive offer";
  EXPECT_EQ(Gems(), 3);
}

TEST_F(EndOfDiveE2ETest, WithTooFewGemsTheShortageIsShownAndTheCountdownGoesOn) {
  SetGems(4);  // an empty bag costs 5
  RunOutOfAir();
  game.RunFrames(90);
  game.Tap(GameDriver::T("end_revive_gems"));
  game.RunFrames(2);
  EXPECT_TRUE(game.Shows(GameDriver::T("not_enough_gems")));
  EXPECT_EQ(Gems(), 4);
  EXPECT_EQ(tank->HydrogenAmount(), 0.0f);
  // About a second and a half of the countdown went by before the tap; nine more seconds cover the
  // rest.
  EXPECT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI, 9.0));
}

TEST_F(EndOfDiveE2ETest, ADiveLeftAtTheLadderShowsItsResultWithTheCatchInTheBar) {
  Land(*fish[0]);
  test::LeaveAtTheLadder(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  game.RunFrames(2);
  ASSERT_TRUE(game.Shows(GameDriver::T("dive_result_title")));
  EXPECT_TRUE(game.Shows(Name(*fish[0])));
  EXPECT_TRUE(game.Shows("×1"));
  EXPECT_TRUE(game.Shows(GameDriver::T("dive_result_record"))) << "a new player's first depth is a record";
  game.Tap(GameDriver::T("ok"));
  game.RunFrames(2);
  EXPECT_FALSE(game.Shows(GameDriver::T("dive_result_title")));
}

}  // namespace
