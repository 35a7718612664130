/*
 * Checks when daily quests are renewed and what a renewal does to quests and chests. The first
 * test feeds CheckDailyRenewal pairs of times directly. The others run the quest system: Start
 * makes the first renewal, At moves the clock and lets the periodic check run, and Renewals reads
 * the player's counter to show whether a renewal took place.
 */
#include "quests/DailyRenewal.h"
#include "QuestsFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using game::DailyRenewal;

TEST(DailyRenewalTest, NewUtcDayAndClockChanges) {
  struct Case {
    const char* what;
    DateTime last;
    DateTime now;
    DailyRenewal expected;
  };
  // The calendar date decides, not the hours passed: one minute over midnight is a new day, almost
  // 24 hours within one date are not. The cases a year apart share day and month, so the year has
  // to be compared too.
  const Case cases[] = {
      {"later the same day", DateTime(2026, 3, 10, 0, 5), DateTime(2026, 3, 10, 23, 59), DailyRenewal::SameDay},
      {"next day", DateTime(2026, 3, 10, 23, 59), DateTime(2026, 3, 11, 0, 0), DailyRenewal::NewDay},
      {"new year", DateTime(2025, 12, 31, 12), DateTime(2026, 1, 1, 1), DailyRenewal::NewDay},
      {"forward 25 hours", DateTime(2026, 3, 10, 12), DateTime(2026, 3, 11, 13), DailyRenewal::NewDay},
      {"forward a year", DateTime(2026, 3, 10, 12), DateTime(2027, 3, 10, 12), DailyRenewal::NewDay},
      {"back an hour, same day", DateTime(2026, 3, 10, 12), DateTime(2026, 3, 10, 11), DailyRenewal::SameDay},
      {"back two days", DateTime(2026, 3, 10, 12), DateTime(2026, 3, 8, 12), DailyRenewal::ClockWentBack},
      {"back over new year", DateTime(2026, 1, 5, 12), DateTime(2025, 12, 31, 12), DailyRenewal::ClockWentBack},
      {"back a year", DateTime(2027, 3, 10, 12), DateTime(2026, 3, 10, 12), DailyRenewal::ClockWentBack},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::CheckDailyRenewal(c.last.ToIsoString(), c.now), c.expected) << c.what;
  }
  // A stored date that cannot be parsed counts as a new day, so bad data leads to a renewal
  // instead of blocking it.
  EXPECT_EQ(game::CheckDailyRenewal(std::string("not a date"), DateTime(2026, 3, 10)), DailyRenewal::NewDay);
}

class DailyQuestsTest : public test::QuestsTest {
 protected:
  void At(DateTime now) {
    engine::Time::SetUtcNow(now);
    // Slightly longer than the check interval, so that a check falls due after the clock has been
    // set.
    StepSeconds(game::QuestsSystem::kDailyCheckSeconds + 0.1);
  }
  static int Renewals() { return game::PlayerData::Instance->DailyQuestsRefreshed; }
};

TEST_F(DailyQuestsTest, RenewsOncePerDayWithPatternsThenOneOfEachPool) {
  Start();
  EXPECT_EQ(Renewals(), 1);
  At(DateTime(2026, 3, 10, 23, 0));
  EXPECT_EQ(Renewals(), 1);
  At(DateTime(2026, 3, 11, 0, 1));
  EXPECT_EQ(Renewals(), 2);
  // The second day's list is fixed, a single quest. The third day draws one quest from each pool,
  // so its first slot may hold either of two quests and the test accepts both.
  EXPECT_EQ(dailyList->TodayQuests(), (std::vector<game::Quest*>{dailySubmarine}));
  EXPECT_EQ(StatusOf(dailyCrates), game::QuestStatus::Locked);
  At(DateTime(2026, 3, 12, 8, 0));
  EXPECT_EQ(Renewals(), 3);
  const auto today = dailyList->TodayQuests();
  // Fatal, because the lines below index three slots.
  ASSERT_EQ(today.size(), 3u);
  EXPECT_TRUE(today[0] == dailyCrates || today[0] == dailyDives);
  EXPECT_EQ(today[1], dailySubmarine);
  EXPECT_EQ(today[2], dailyServe);
}

TEST_F(DailyQuestsTest, RenewalDropsUnfinishedAndKeepsPaidChests) {
  Start();
  game::CratesQuest::OnCrateOpened.Invoke();
  // This one event completes the dives quest and queues its chest, while one crate leaves the
  // crates quest unfinished. The renewal then meets both states.
  game::DivesQuest::OnSceneChange.Invoke(2);
  EXPECT_EQ(QueuedChests(), 1u);
  EXPECT_EQ(dailyList->CompletedQuests(), (std::vector<game::Quest*>{dailyDives}));
  At(DateTime(2026, 3, 11, 9));
  EXPECT_EQ(QueuedChests(), 1u);
  EXPECT_EQ(StatusOf(dailyDives), game::QuestStatus::Locked);
  EXPECT_FALSE(game::QuestsSystem::GetEnabled(*dailyCrates));
  game::CratesQuest::OnCrateOpened.Invoke();
  // The renewal leaves the old progress at 1, so an unchanged 1 means that the second crate was
  // not counted.
  EXPECT_EQ(dailyCrates->Progress(), 1) << "a dropped quest counts nothing";
}

TEST_F(DailyQuestsTest, NotStuckAfterTheClockWentBack) {
  Start();
  for (DateTime back : {DateTime(2026, 3, 9, 12), DateTime(2025, 3, 10, 12)}) {
    const int before = Renewals();
    At(back);
    EXPECT_EQ(Renewals(), before) << "no renewal when the clock goes back";
    // The stored date has to follow the clock back. In the second round the last renewal was in
    // March 2026, and 11 March 2025 must still renew; held against the old date, it would wait a
    // year.
    At(back.AddHours(25));
    EXPECT_EQ(Renewals(), before + 1) << "the next real day renews";
  }
}

TEST_F(DailyQuestsTest, SlotsFollowPoolOrderAfterARestart) {
  Start();
  game::DivesQuest::OnSceneChange.Invoke(2);
  // Rebuilt from stored statuses: pool order, each slot paid by its template.
  game::QuestsSystem::RefreshQuests();
  // The completed dives quest keeps its place in the list, and its chest is that of the second
  // slot, with 200 gold.
  EXPECT_EQ(dailyList->TodayQuests(), (std::vector<game::Quest*>{dailyCrates, dailyDives}));
  EXPECT_EQ(dailyList->GetChest(*dailyDives).Gold, 200);
}

}  // namespace
