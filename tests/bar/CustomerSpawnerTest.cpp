/*
 * Tests an evening at the bar from opening to result: which timetable applies, when guests arrive,
 * and what lets the evening end. Most tests build a bar through MakeOpenableBar, open it with
 * StartSpawn and advance it with Run, which also keeps the clock that stamps each arrival. The
 * number of evenings opened lives in PlayerPrefs and selects the timetable, so it and the preset
 * are set before the bar is made. Quest guests follow their own path: they are seated before the
 * opening and counted apart.
 */
#include "bar/CustomerSpawner.h"

#include "bar/BarFixture.h"
#include "bar/SushiResultView.h"
#include "engine/prefs/PlayerPrefs.h"
#include "quests/BringFoodQuest.h"
#include "record/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::CustomerSpawner;
using game::CustomerSpawnerPreset;

class CustomerSpawnerTest : public test::BarTest {
 protected:
  // With tea and rice ball off the base menu, the menu is empty until a test adds to it, and
  // sashimi is then the only dish to order.
  CustomerSpawnerTest() {
    SetStock(tuna, 50);
    tea->_isInBaseMenue = false;
    riceBall->_isInBaseMenue = false;
  }

  /// A bar whose guests order sashimi, with the seconds of every arrival recorded.
  Bar MakeOpenableBar(int seats = 9) {
    Bar bar = MakeBar(seats);
    bar.dishes->AddToMenue(*sashimi, 50);
    // The event is static and so outlives any one bar. Assigning _arrivals again replaces the
    // former subscription; otherwise a second bar in the same test would record each arrival
    // twice.
    _arrivals = CustomerSpawner::OnCustomerSpawned.Subscribe(
        [this](game::BarCustomer&, std::int32_t) { arrivals.push_back(_clock); });
    return bar;
  }
  /// Steps `seconds` in frames of 0.05 s, keeping the clock the arrivals read.
  void Run(double seconds) {
    // The 1e-9 keeps rounding in the summed t from adding a frame. The clock moves on after the
    // frame, so an arrival is stamped with the time its frame began, up to 0.05 s early; hence the
    // tolerance of 0.051 in the timetable test.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.05) {
      StepFrames(1, 0.05);
      _clock += 0.05;
    }
  }
  std::vector<double> arrivals;

 private:
  engine::Subscription _arrivals;
  double _clock = 0.0;
};

TEST_F(CustomerSpawnerTest, GuestsArriveOnTheTimetableOfTheEveningCount) {
  preset = CustomerSpawnerPreset{{CustomerSpawnerPreset::Preset{{9.0f}}, CustomerSpawnerPreset::Preset{{1.0f, 2.0f, 3.0f}},
                                  CustomerSpawnerPreset::Preset{{5.0f}}}};
  Bar bar = MakeOpenableBar();
  EXPECT_EQ(bar.spawner->BarOpenCount(), 0);
  bar.spawner->StartSpawn();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CustomerSpawner::kBarOpenCountKey), 1);
  EXPECT_EQ(bar.spawner->EventTime(), 6.0f) << "the first evening ever uses the second timetable";
  Run(7.0);
  ASSERT_EQ(arrivals.size(), 3u);
  // Each wait counts from the arrival before it: 1, then 1 + 2 = 3, then 3 + 3 = 6.
  const double expected[] = {1.0, 3.0, 6.0};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(arrivals[i], expected[i], 0.051) << i;
  EXPECT_TRUE(bar.spawner->CanEnd()) << "set with the last arrival";
}

TEST_F(CustomerSpawnerTest, TheLastTimetableRepeatsForLaterEvenings) {
  preset = CustomerSpawnerPreset{{CustomerSpawnerPreset::Preset{{9.0f}}, CustomerSpawnerPreset::Preset{{1.0f}},
                                  CustomerSpawnerPreset::Preset{{5.0f, 5.0f}}}};
  // The count indexes the timetables and stops at the last one: 2 selects index 2 directly, while
  // 3 and 10 fall back to it, giving 5 + 5 = 10 s.
  for (int opened : {2, 3, 10}) {
    engine::PlayerPrefs::SetInt(CustomerSpawner::kBarOpenCountKey, opened);
    Bar bar = MakeOpenableBar();
    EXPECT_EQ(bar.spawner->EventTime(), 10.0f) << opened;
  }
}

TEST_F(CustomerSpawnerTest, WithoutTheWasabiBoardAnEveningSendsEightGuestsButTimesAllTwelve) {
  preset = CustomerSpawnerPreset{{CustomerSpawnerPreset::Preset{std::vector<float>(12, 1.0f)}}};
  for (bool board : {false, true}) {
    game::PlayerData::Instance->WasabiBoardUnlocked = board;
    arrivals.clear();
    // Twelve seats for twelve guests, so a missing arrival can only come from the board rule and
    // not from a full bar.
    Bar bar = MakeOpenableBar(12);
    bar.spawner->StartSpawn();
    EXPECT_EQ(bar.spawner->EventTime(), 12.0f);
    Run(13.0);
    EXPECT_EQ(arrivals.size(), board ? 12u : 8u) << board;
    EXPECT_TRUE(bar.spawner->CanEnd()) << board;
  }
}

TEST_F(CustomerSpawnerTest, OpeningNeedsAMenuAndHappensOnce) {
  Bar bar = MakeBar();
  int opened = 0;
  auto listen = bar.spawner->_onEventStart.Subscribe([&] { ++opened; });
  // The refused opening must leave the count alone, as BarOpenCount is 1 at the end.
  bar.spawner->StartSpawn();
  EXPECT_EQ(opened, 0) << "nothing on the menu";
  bar.dishes->AddToMenue(*sashimi, 3);
  bar.spawner->StartSpawn();
  bar.spawner->StartSpawn();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(bar.spawner->BarOpenCount(), 1);
}

TEST_F(CustomerSpawnerTest, TheDefaultStartWaitsForAnEveningOpenedBefore) {
  for (int opened : {0, 1}) {
    engine::PlayerPrefs::SetInt(CustomerSpawner::kBarOpenCountKey, opened);
    Bar bar = MakeOpenableBar();
    int countdowns = 0;
    auto listen = bar.spawner->_onCountdownStart.Subscribe([&] { ++countdowns; });
    bar.spawner->StartDefault();
    // The countdown takes five seconds: 4.9 s is just short of it and the next 0.2 s goes past.
    Run(4.9);
    EXPECT_FALSE(bar.spawner->EventPlaying()) << opened;
    Run(0.2);
    EXPECT_EQ(bar.spawner->EventPlaying(), opened > 0) << opened;
    EXPECT_EQ(countdowns, opened > 0 ? 1 : 0);
  }
}

TEST_F(CustomerSpawnerTest, GuestsStillSeatedHoldBackTheResult) {
  preset = CustomerSpawnerPreset{{CustomerSpawnerPreset::Preset{{1.0f, 1.0f}}}};
  Bar bar = MakeOpenableBar();
  int ended = 0;
  auto listen = CustomerSpawner::OnCustomerLeft.Subscribe([&](game::BarCustomer&, std::int32_t) { ++ended; });
  bar.spawner->StartSpawn();
  Run(60.0);
  EXPECT_TRUE(bar.spawner->CanEnd());
  EXPECT_EQ(bar.spawner->CustomersCount(), 2) << "nobody served them; they wait";
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(game::PlayerData::Instance->SushiResults->empty());
}

TEST_F(CustomerSpawnerTest, AnEveningWhoseLastGuestFindsNoSeatStillEnds) {
  // Without seats no guest can ever leave, so the result has to be recorded without waiting for a
  // departure.
  Bar bar = MakeOpenableBar(0);
  bar.spawner->StartSpawn();
  Run(3.2);
  EXPECT_EQ(bar.spawner->CustomersCount(), 0);
  ASSERT_EQ(game::PlayerData::Instance->SushiResults->size(), 1u);
  EXPECT_EQ(game::PlayerData::Instance->SushiResults->back().ServedCount(), 0);
}

TEST_F(CustomerSpawnerTest, QuestGuestsCountTheirDishesButNeverHoldUpTheEvening) {
  // Declared before the bar, so it outlives the spawner that keeps its address.
  game::BringFoodQuest quest;
  quest._dishToBring = sashimi;
  Bar bar = MakeBar(3);
  bar.spawner->_hooks.isQuestActive = [&quest](const game::Quest& q) { return &q == &quest; };
  bar.spawner->_questCustomers.push_back({{&quest}, QuestGuestPrefab()});
  // Seats the quest guest while the menu is still empty; the order is placed only inside
  // StartSpawn, which takes one tuna from the 50.
  bar.spawner->SpawnQuestCustomers();
  StepSeconds(0.5);
  EXPECT_EQ(bar.spawner->CustomersCount(), 0) << "not an ordinary guest";

  std::vector<std::string> orders;
  auto listen = bar.spawner->_onDishOrdered.Subscribe([&](const game::Dish& d) { orders.push_back(d.Name()); });
  bar.dishes->AddToMenue(*sashimi, 3);
  bar.spawner->StartSpawn();
  EXPECT_EQ(orders, std::vector<std::string>{"Tuna sashimi"}) << "the seated quest guest orders at the opening";
  EXPECT_EQ(Stock(tuna), 49);

  StepSeconds(3.1);
  StandAt(bar, -5.0f);
  bar.player->TryInteract();
  ASSERT_EQ(bar.player->CurrentDish(), sashimi);
  game::BarCustomer* questGuest = nullptr;
  for (const auto& seat : bar.places->_places) {
    // The cast picks the quest guest out of the seats, and yields null for an empty seat or an
    // ordinary guest.
    if (auto* guest = dynamic_cast<game::QuestCustomer*>(seat->Object())) questGuest = guest;
  }
  ASSERT_NE(questGuest, nullptr);
  StandAt(bar, questGuest->Place()->_position);
  bar.player->TryInteract();
  StepSeconds(4.5);
  EXPECT_EQ(bar.spawner->CustomersServed(), 1);
  EXPECT_EQ(bar.spawner->Revenue(), 40);
  EXPECT_EQ(bar.spawner->CustomersCount(), 1) << "the one ordinary guest of the timetable";
}

TEST_F(CustomerSpawnerTest, AQuestListWithoutAFoodQuestOrdersNothing) {
  game::QuestCustomer& guest = engine::CreateGameObject("Q").AddComponent<game::QuestCustomer>();
  EXPECT_EQ(guest.GetNewDish(), nullptr);
  EXPECT_TRUE(log().Contains("THERE IS NO BringFoodQuest IN LIST", engine::LogLevel::Error));
}

}  // namespace
