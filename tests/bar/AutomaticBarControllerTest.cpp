/*
 * Checks which way the automatic controller sends the player, not whether the player gets there. A
 * test builds a bar, attaches a controller and a movement with MakeWalker, sets up a situation and
 * reads the last move sent through Heading. Guests come from the bar's own customer flow, so
 * StartSpawn has to be called before the controller has anyone to look after.
 */
#include "bar/AutomaticBarController.h"

#include "bar/BarFixture.h"
#include "bar/BarPlayerMovement.h"
#include "record/PlayerData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AutomaticBarControllerTest : public test::BarTest {
 protected:
  AutomaticBarControllerTest() { SetStock(tuna, 5); }

  struct Walker {
    game::AutomaticBarController* controller;
    game::BarPlayerMovement* movement;
    std::shared_ptr<float> lastMove;
  };
  Walker MakeWalker(const Bar& bar) {
    auto& movement = bar.player->gameObject().AddComponent<game::BarPlayerMovement>();
    auto& controller = engine::CreateGameObject("Auto").AddComponent<game::AutomaticBarController>();
    controller._spawner = bar.spawner;
    controller._playerMovement = &movement;
    controller._interactions = bar.player;
    controller._cook = bar.cook;
    // Shared with the callback, which outlives this function. It starts at 0, so a controller that
    // never sends a move reads as standing.
    auto lastMove = std::make_shared<float>(0.0f);
    movement._onMove.Subscribe([lastMove](engine::Vector2 move) { *lastMove = move.x; }).Release();
    return {&controller, &movement, lastMove};
  }
  /// Where the controller last sent the walker: −1 left, +1 right, 0 standing.
  static int Heading(const Walker& walker) {
    const float move = *walker.lastMove;
    return move > 0.0f ? 1 : move < 0.0f ? -1 : 0;
  }
};

TEST_F(AutomaticBarControllerTest, FetchesFromTheCookThenBringsTheDishToItsGuest) {
  Bar bar = MakeBar(3);
  Walker walker = MakeWalker(bar);
  bar.dishes->AddToMenue(*sashimi, 5);
  bar.spawner->StartSpawn();
  StepSeconds(1.05);  // the one guest of the preset arrives
  ASSERT_EQ(walker.controller->_customers.size(), 1u);
  game::BarCustomer& guest = *walker.controller->_customers[0];
  struct Step {
    const char* name;
    const game::Dish* carried;
    float x;
    int heading;
  };
  // An order comes 3.25 s after the spawn while the tutorial is unfinished: 1 s walk, 0.25 s onto
  // the seat, 2 s to order.
  StepSeconds(3.5);  // seated, ordered
  // Seats are handed out at random, so the guest's place is read here instead of being assumed.
  const float seat = guest.Place()->_position;
  StepSeconds(3.0);  // cooked: a dish waits
  ASSERT_EQ(bar.cook->Completed().size(), 1u);
  const Step steps[] = {
      {"a dish waits, hands empty: to the cook", nullptr, 1.0f, -1},
      {"at the cook: stop", nullptr, -4.9f, 0},
      {"carrying the guest's dish: to the guest", sashimi, -4.0f, seat > -4.0f ? 1 : -1},
      {"at the guest: stop", sashimi, seat + 0.1f, 0},
      {"carrying a dish nobody ordered: stand", tunaRoll, 1.0f, 0},
  };
  for (const Step& s : steps) {
    // Hand and position are forced for each step, so no step depends on how far the walk before it
    // got. One frame is enough for the controller to answer.
    bar.player->SetDish(s.carried);
    StandAt(bar, s.x);
    StepFrames(1);
    EXPECT_EQ(Heading(walker), s.heading) << s.name;
  }
}

TEST_F(AutomaticBarControllerTest, SwitchedOnLateItKnowsTheGuestsAlreadySeated) {
  Bar bar = MakeBar(3);
  Walker walker = MakeWalker(bar);
  walker.controller->SetEnabled(false);
  bar.dishes->AddToMenue(*sashimi, 5);
  bar.spawner->StartSpawn();
  StepSeconds(1.05);
  walker.controller->SetEnabled(true);
  // No frame runs after switching on, so the guest must be in the list by the time SetEnabled
  // returns.
  ASSERT_EQ(walker.controller->_customers.size(), 1u);
}

TEST_F(AutomaticBarControllerTest, WalksToTheCookForWasabiOnlyWithTheBoard) {
  for (bool board : {false, true}) {
    game::PlayerData::Instance->WasabiBoardUnlocked = board;
    Bar bar = MakeBar(1);
    Walker walker = MakeWalker(bar);
    bar.dishes->AddToMenue(*sashimi, 5);
    bar.spawner->StartSpawn();
    bar.cook->SetWasabiAmount(0.0f);
    StandAt(bar, 1.0f);
    // After two frames the guest due at one second has not come and nothing is cooked, which
    // leaves the empty wasabi as the only reason to walk.
    StepFrames(2);
    EXPECT_EQ(Heading(walker), board ? -1 : 0) << board;
  }
}

TEST_F(AutomaticBarControllerTest, StandsStillWhileNoEveningPlays) {
  Bar bar = MakeBar(1);
  Walker walker = MakeWalker(bar);
  // A cooked dish and an empty hand would send the walker to the cook during an evening; here
  // StartSpawn was never called.
  bar.cook->AddOrder(*miso);
  StepSeconds(3.5);
  EXPECT_EQ(Heading(walker), 0);
}

}  // namespace
