/*
 * Tests the cook's queue, the wasabi supply that limits it, and the two places where the player
 * hands dishes over: the cook and the bin. Orders go in through AddOrder, time is stepped past the
 * cooking time, and the finished dish waits in Completed until a pick-up frees the cook for the
 * next one. Cooking times, preferences and the board flag are set before MakeBar wherever the test
 * depends on them at the start.
 */
#include "bar/Cook.h"

#include "bar/BarFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Cook;

class CookTest : public test::BarTest {
 protected:
  static std::vector<std::string> Names(const std::vector<const game::Dish*>& dishes) {
    std::vector<std::string> names;
    for (const game::Dish* dish : dishes) names.push_back(dish->Name());
    return names;
  }
  /// The player picks up at the cook.
  static void PickUp(const Bar& bar) {
    // The cook is reached from -5 and the bin from 5, so StandAt decides which of them TryInteract
    // uses.
    StandAt(bar, -5.0f);
    bar.player->TryInteract();
  }
};

TEST_F(CookTest, OrdersAreCookedInTurnAndTheNextWaitsForThePickUp) {
  tunaRoll->_cookingTime = 3.0f;
  sashimi->_cookingTime = 5.0f;
  Bar bar = MakeBar();
  bar.cook->AddOrder(*tunaRoll);
  bar.cook->AddOrder(*sashimi);
  // Steps of 2.9 s and 0.2 s bracket each finish: 2.9 s is short of the three-second roll and 3.1
  // s is past it. After the pick-up, 4.9 s and 5.1 s do the same for the sashimi.
  StepSeconds(2.9);
  EXPECT_TRUE(bar.cook->Completed().empty());
  StepSeconds(0.2);
  EXPECT_EQ(Names(bar.cook->Completed()), std::vector<std::string>{"Tuna roll"});
  EXPECT_FALSE(bar.cook->IsCooking());
  StepSeconds(10.0);
  EXPECT_EQ(Names(bar.cook->Cooking()), std::vector<std::string>{"Tuna sashimi"}) << "one finished dish at most";

  PickUp(bar);
  EXPECT_EQ(bar.player->CurrentDish(), tunaRoll);
  EXPECT_TRUE(bar.cook->IsCooking()) << "the pick-up starts the next dish";
  StepSeconds(4.9);
  EXPECT_TRUE(bar.cook->Completed().empty());
  StepSeconds(0.2);
  EXPECT_EQ(Names(bar.cook->Completed()), std::vector<std::string>{"Tuna sashimi"});

  PickUp(bar);
  EXPECT_EQ(bar.player->CurrentDish(), tunaRoll) << "a full hand picks up nothing";
  EXPECT_EQ(bar.cook->Completed().size(), 1u);
}

TEST_F(CookTest, ShortWasabiHoldsTheQueueUntilARefill) {
  game::PlayerData::Instance->WasabiBoardUnlocked = true;
  engine::PlayerPrefs::SetInt(Cook::kWasabiTutorialKey, 1);
  Bar bar = MakeBar();
  std::vector<float> amounts;
  auto listen = bar.cook->_otherEvents._onWasabiAmountChange.Subscribe([&](float a) { amounts.push_back(a); });
  // A dish takes its 0.15 of wasabi when cooking starts: 0.2 - 0.15 leaves 0.05, too little for
  // the sashimi behind it.
  bar.cook->SetWasabiAmount(0.2f);
  bar.cook->AddOrder(*tunaRoll);
  bar.cook->AddOrder(*sashimi);
  StepSeconds(3.1);
  PickUp(bar);
  EXPECT_NEAR(bar.cook->WasabiAmount(), 0.05f, 1e-6f);
  EXPECT_TRUE(bar.cook->NotEnoughWasabi());
  EXPECT_FALSE(bar.cook->IsCooking());
  StepSeconds(10.0);
  EXPECT_EQ(bar.cook->Cooking().size(), 1u) << "the order waits for wasabi";
  EXPECT_TRUE(bar.cook->Completed().empty());

  bar.cook->SetWasabiAmount(1.0f);
  EXPECT_TRUE(bar.cook->IsCooking()) << "a refill starts it at once";
  EXPECT_NEAR(bar.cook->WasabiAmount(), 0.85f, 1e-6f);
  // The four changes are the 0.2 set above, 0.05 after the roll, the refill to 1.0 and 0.85 once
  // the sashimi starts.
  ASSERT_EQ(amounts.size(), 4u);
  EXPECT_NEAR(amounts[1], 0.05f, 1e-6f);
  bar.cook->SetWasabiAmount(3.0f);
  EXPECT_EQ(bar.cook->WasabiAmount(), 1.0f) << "clamped";
}

// At 0.15 a dish, a supply of 1.0 pays for six (0.9) and leaves 0.1. With the board the seventh
// order then waits; without it all eight are cooked, though the supply still runs short.
TEST_F(CookTest, AFullSupplyLastsSixDishesButOnlyTheBoardMakesTheCookWaitForMore) {
  engine::PlayerPrefs::SetInt(Cook::kWasabiTutorialKey, 1);
  for (bool board : {true, false}) {
    game::PlayerData::Instance->WasabiBoardUnlocked = board;
    Bar bar = MakeBar();
    for (int i = 0; i < 8; ++i) bar.cook->AddOrder(*miso);
    int cooked = 0;
    for (int i = 0; i < 8; ++i) {
      StepSeconds(3.1);
      if (bar.cook->Completed().empty()) break;
      PickUp(bar);
      // The hand must be emptied, or the next pick-up would be refused and the finished dish would
      // block the cook.
      bar.player->SetDish(nullptr);
      ++cooked;
    }
    EXPECT_EQ(cooked, board ? 6 : 8) << board;
    EXPECT_EQ(bar.cook->WasabiAmount() < bar.cook->_wasabiPerDish, true) << board;
  }
}

TEST_F(CookTest, ClearingWhileCookingStopsTheCook) {
  Bar bar = MakeBar();
  int ended = 0;
  auto listen = bar.cook->_animEvents._onCookEnded.Subscribe([&] { ++ended; });
  bar.cook->AddOrder(*sashimi);
  StepSeconds(1.0);
  EXPECT_GT(bar.cook->Timer(), 0.9f);
  bar.cook->ClearCooked();
  // Together with the second already cooked this makes 3.5 s, long enough for the sashimi to be
  // finished had clearing not cancelled it.
  StepSeconds(2.5);
  EXPECT_FALSE(bar.cook->IsCooking());
  EXPECT_EQ(bar.cook->Timer(), 0.0f);
  EXPECT_TRUE(bar.cook->Completed().empty());
  EXPECT_EQ(ended, 1);
}

TEST_F(CookTest, TheCookLightsUpForAPickUpOnlyWithEmptyHands) {
  Bar bar = MakeBar();
  std::vector<bool> lit;
  auto listen = bar.cook->_onHighlight.Subscribe([&](bool on) { lit.push_back(on); });
  bar.cook->AddOrder(*miso);
  StepSeconds(3.1);
  StandAt(bar, -5.0f);
  bar.player->SetDish(tunaRoll);
  StepFrames(2);
  // Calling back() on an empty vector is undefined, so the test stops here if no highlight event
  // came.
  ASSERT_FALSE(lit.empty());
  EXPECT_FALSE(lit.back()) << "hands full";
  bar.player->SetDish(nullptr);
  StepFrames(2);
  EXPECT_TRUE(lit.back());
  EXPECT_EQ(bar.cook->PreviewIcon(), miso->Icon());
}

TEST_F(CookTest, TheWasabiSupplyAtStartFollowsTheBoardAndItsTutorial) {
  struct Case {
    bool boardUnlocked;
    int tutorialDone;
    float wasabi;
  };
  for (const Case& c : {Case{false, 0, 1.0f}, Case{true, 0, 0.0f}, Case{true, 1, 1.0f}}) {
    game::PlayerData::Instance->WasabiBoardUnlocked = c.boardUnlocked;
    // Both settings must be in place before MakeBar, because the starting supply is worked out
    // from them. Only an unlocked board with an unfinished tutorial starts empty.
    engine::PlayerPrefs::SetInt(Cook::kWasabiTutorialKey, c.tutorialDone);
    Bar bar = MakeBar();
    EXPECT_EQ(bar.cook->WasabiAmount(), c.wasabi) << c.boardUnlocked << c.tutorialDone;
  }
}

TEST_F(CookTest, TheBinTakesTheCarriedDishAndItsButtonShowsOnlyWhileCarrying) {
  Bar bar = MakeBar();
  engine::GameObject& button = engine::CreateGameObject("TrashButton");
  bar.bin->_button = &button;
  int thrown = 0;
  auto listen = bar.bin->_onDishThrown.Subscribe([&] { ++thrown; });
  // Taking a dish in hand must switch the button on by itself, before any interaction with the
  // bin.
  bar.player->SetDish(tunaRoll);
  EXPECT_TRUE(button.activeSelf());
  StandAt(bar, 5.0f);
  bar.player->TryInteract();
  EXPECT_EQ(bar.player->CurrentDish(), nullptr);
  EXPECT_FALSE(button.activeSelf());
  bar.player->TryInteract();
  EXPECT_EQ(thrown, 1) << "nothing to throw the second time";
}

}  // namespace
