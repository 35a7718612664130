/*
 * Follows a guest through a visit: walking in, ordering, being served or leaving sad, and getting
 * up. The tests spawn guests directly through the spawner instead of starting an evening, then
 * step time to just before and just after the moment of interest. Dishes are handed over through
 * the player's hand, and the results are read from the guest, the spawner's counters, the wallet
 * and the saved achievements.
 */
#include "bar/BarCustomer.h"

#include "bar/BarFixture.h"
#include "record/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::BarCustomer;
using game::CustomerLeaveResult;

class BarCustomerTest : public test::BarTest {
 protected:
  BarCustomerTest() { SetStock(tuna, 5); }

  /// A bar with one seat and a guest who has walked in and ordered tuna sashimi.
  BarCustomer& SeatedGuest(Bar& bar) {
    bar.dishes->AddToMenue(*sashimi, 5);
    BarCustomer* guest = bar.spawner->SpawnCustomer(-1.0f);
    EXPECT_NE(guest, nullptr);
    // Covers the 3.25 s a guest needs to walk in, sit down and order, with some to spare.
    StepSeconds(4.0);
    EXPECT_TRUE(guest->IsInteractable());
    EXPECT_EQ(guest->DishToEat(), sashimi);
    // The player uses the closest place in reach, so standing at the seat makes this guest the
    // target of TryInteract.
    StandAt(bar, guest->Place()->_position);
    return *guest;
  }
  static int Served() { return game::PlayerData::Instance->AchievementsData->TotalDishServed; }
};

TEST_F(BarCustomerTest, OnlyTheOrderedDishServesTheGuest) {
  struct Case {
    const char* name;
    const game::Dish* carried;
  };
  for (const Case& c : {Case{"nothing in hand", nullptr}, Case{"another dish", tunaRoll}}) {
    Bar bar = MakeBar(1);
    BarCustomer& guest = SeatedGuest(bar);
    bar.player->SetDish(c.carried);
    // True means that something in reach was addressed, not that a dish was served: hand, guest
    // and money all stay as they were.
    EXPECT_TRUE(bar.player->TryInteract()) << c.name;
    EXPECT_EQ(bar.player->CurrentDish(), c.carried) << c.name;
    EXPECT_TRUE(guest.IsInteractable()) << c.name;
    EXPECT_EQ(Pending(bar), 0) << c.name;
  }
}

TEST_F(BarCustomerTest, ServingPaysAtOnceButCountsWhenTheGuestGetsUp) {
  Bar bar = MakeBar(1);
  BarCustomer& guest = SeatedGuest(bar);
  const int goldBefore = Gold();
  bar.player->SetDish(sashimi);
  bar.player->TryInteract();
  EXPECT_EQ(bar.player->CurrentDish(), nullptr);
  EXPECT_EQ(Pending(bar), 40) << "the price waits as the scene's money";
  EXPECT_EQ(Gold(), goldBefore);
  EXPECT_EQ(guest.LeaveResult(), CustomerLeaveResult::Happy);
  EXPECT_FALSE(guest.IsInteractable());
  EXPECT_EQ(bar.spawner->CustomersServed(), 0) << "still eating";

  // Subscribed after the dish was handed over, so the list holds only what is raised when the
  // guest gets up. The subscription handles are declared after the vector their callbacks write to
  // and are therefore destroyed before it.
  std::vector<std::string> order;
  auto served = BarCustomer::OnServedStatic.Subscribe(
      [&](BarCustomer&, const game::Dish& dish) { order.push_back("static " + dish.Name()); });
  auto own = guest.OnServed.Subscribe([&](BarCustomer&) { order.push_back("own"); });
  // Eating takes twice the 2 s order time, so 3.9 s is just short of the end and the next 0.2 s
  // pass it.
  StepSeconds(3.9);
  EXPECT_EQ(bar.spawner->CustomersServed(), 0);
  StepSeconds(0.2);
  EXPECT_EQ(bar.spawner->CustomersServed(), 1) << "eats for twice the order time";
  EXPECT_EQ(bar.spawner->Revenue(), 40);
  EXPECT_EQ(Served(), 1);
  EXPECT_EQ(order, (std::vector<std::string>{"own", "static Tuna sashimi"}));
  EXPECT_EQ(bar.spawner->CustomersCount(), 0);
  EXPECT_FALSE(bar.places->_places[0]->Occupied()) << "the seat is free once the guest got up";
}

TEST_F(BarCustomerTest, AGuestWithNothingToOrderLeavesSadAndCountsAsMissed) {
  tea->_isInBaseMenue = false;  // nothing on either menu can be made
  Bar bar = MakeBar(1);
  BarCustomer* guest = bar.spawner->SpawnCustomer(-1.0f);
  ASSERT_NE(guest, nullptr);
  // The guest tries to order at 3.25 s, finds nothing and counts as missed at once, while still in
  // the bar.
  StepSeconds(3.5);
  EXPECT_EQ(guest->DishToEat(), nullptr);
  EXPECT_EQ(guest->LeaveResult(), CustomerLeaveResult::Sad);
  EXPECT_EQ(bar.spawner->CustomersOutOfTime(), 1);
  EXPECT_EQ(game::PlayerData::Instance->AchievementsData->ClientsMissed, 1);
  // Half the order time is 1 s, so the guest is gone at about 4.25 s; this step reaches 5 s.
  StepSeconds(1.5);
  EXPECT_EQ(bar.spawner->CustomersCount(), 0) << "gone after half the order time";
  EXPECT_EQ(bar.spawner->CustomersServed(), 0);
}

TEST_F(BarCustomerTest, GuestsWaitWithoutLimitWhateverTheyAreGiven) {
  Bar bar = MakeBar(1);
  BarCustomer& guest = SeatedGuest(bar);
  // Both the reported limit and two minutes of actual waiting are checked.
  EXPECT_EQ(guest.LeaveTime(), BarCustomer::kNoLimit);
  StepSeconds(120.0);
  EXPECT_TRUE(guest.IsInteractable());
  EXPECT_EQ(bar.spawner->CustomersOutOfTime(), 0);
}

TEST_F(BarCustomerTest, TheBubbleDimsWhileTheCarriedDishIsSomeoneElses) {
  Bar bar = MakeBar(1);
  BarCustomer& guest = SeatedGuest(bar);
  struct Case {
    const game::Dish* carried;
    float alpha;
  };
  // The order takes the bubble from dim to full and back, so a dimming that sticks would show. No
  // frame is stepped: the change reaches the guest through the hand's dish-change event and the
  // spawner.
  for (const Case& c : {Case{tunaRoll, 0.666f}, Case{sashimi, 1.0f}, Case{tunaRoll, 0.666f}, Case{nullptr, 1.0f}}) {
    bar.player->SetDish(c.carried);
    EXPECT_FLOAT_EQ(guest._image->color.a, c.alpha) << (c.carried ? c.carried->Name() : "nothing");
  }
  bar.player->SetDish(tunaRoll);
  // The bin stands at x 5. Emptying the hand there has to restore the bubble just as SetDish with
  // null does.
  bar.player->transform().SetPosition({5.0f, 0.0f, 0.0f});
  EXPECT_TRUE(bar.player->TryInteract()) << "the bin takes the dish";
  EXPECT_FLOAT_EQ(guest._image->color.a, 1.0f);
}

TEST_F(BarCustomerTest, AWalkingGuestOrdersLaterWhenTheTutorialIsDone) {
  struct Case {
    bool tutorialFinished;
    double orderedBy;  // seconds after the spawn: walk + 0.25 s onto the seat + the order time
  };
  for (const Case& c : {Case{false, 1.0 + 0.25 + 2.0}, Case{true, 2.0 + 0.25 + 2.0}}) {
    // Set before the guest is spawned, as it decides the length of the walk: 1 s unfinished, 2 s
    // finished.
    game::PlayerData::Instance->TutorialFinished = c.tutorialFinished;
    Bar bar = MakeBar(1);
    bar.dishes->AddToMenue(*sashimi, 5);
    BarCustomer* guest = bar.spawner->SpawnCustomer(-1.0f);
    // Looks 0.1 s to either side of the order, for instance at 3.15 s and 3.35 s with the tutorial
    // unfinished.
    StepSeconds(c.orderedBy - 0.1);
    EXPECT_FALSE(guest->IsInteractable()) << c.tutorialFinished;
    StepSeconds(0.2);
    EXPECT_TRUE(guest->IsInteractable()) << c.tutorialFinished;
  }
}

}  // namespace
