/*
 * Drives the game clock through its stored keys and static methods, then checks phase, date,
 * announcements and what was written back. A test first puts text under GameDate and GameTime if
 * it needs any, then starts a clock, then subscribes, so that only later changes are recorded. The
 * date and phase are static, so they are read from the class and not from the clock object.
 * Several tests check the store as well, because some operations must leave it untouched.
 */
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/InGameTimeManager.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DateTime;
using game::GameTime;
using game::InGameTimeManager;

class InGameTimeManagerTest : public test::RuntimeTest {
 protected:
  /// A clock started over the store's current keys; returns whether Init completed.
  bool StartClock() {
    auto& clock = engine::CreateGameObject("Clock").AddComponent<InGameTimeManager>();
    // Held as a Ref so that a test can find the object later and destroy it.
    _clock = clock.gameObject();
    const engine::TaskHandle init = engine::RunAsync(&clock.gameObject(), clock.Init());
    // No frame is stepped before this, so Init has to finish without waiting. A task that ended
    // with an exception counts as a failed start.
    return init.IsCompleted() && !init.IsFaulted();
  }
  // Writes raw text, so tests can store values that the clock itself would not write.
  void Store(const std::string& date, const std::string& time) {
    engine::PlayerPrefs::SetString("GameDate", date);
    engine::PlayerPrefs::SetString("GameTime", time);
  }
  engine::Ref<engine::GameObject> _clock;
  /// Every announcement from now on.
  std::vector<std::pair<DateTime, GameTime>>& Announcements() {
    // The returned reference is to the member that the handler fills, so entries appear in it as
    // events are raised. Call this after StartClock, or events from the start could be recorded
    // too.
    _subscription = InGameTimeManager::OnGameTimeChanged.Subscribe(
        [this](const DateTime& date, GameTime time) { _announced.emplace_back(date, time); });
    return _announced;
  }

 private:
  std::vector<std::pair<DateTime, GameTime>> _announced;
  engine::Subscription _subscription;
};

TEST_F(InGameTimeManagerTest, FirstStartIsTheFirstOfJuneInTheMorning) {
  ASSERT_TRUE(StartClock());
  EXPECT_EQ(InGameTimeManager::GameDate(), DateTime(2020, 6, 1));
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning);
  EXPECT_FALSE(InGameTimeManager::DayChanged());
}

TEST_F(InGameTimeManagerTest, StoredAfternoonResumesAsEveningWithoutRewritingTheStore) {
  Store(DateTime(2021, 3, 4).ToIsoString(), "Afternoon");
  ASSERT_TRUE(StartClock());
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Evening);
  EXPECT_EQ(InGameTimeManager::GameDate(), DateTime(2021, 3, 4));
  // The phase is converted in memory only, and the stored word stays as it was.
  EXPECT_EQ(engine::PlayerPrefs::GetString("GameTime"), "Afternoon");
}

TEST_F(InGameTimeManagerTest, UnreadableStoredValuesFailTheStartAndStayStored) {
  struct Case {
    std::string date;
    std::string time;
  };
  // The first date cannot be parsed, the second phase does not exist, and the third differs only
  // in its capital letter: phase names must match exactly.
  for (const Case& bad : {Case{"the day after tomorrow", "Morning"}, Case{DateTime(2020, 6, 1).ToIsoString(), "Noon"},
                          Case{DateTime(2020, 6, 1).ToIsoString(), "morning"}}) {
    Store(bad.date, bad.time);
    EXPECT_FALSE(StartClock()) << bad.date << " / " << bad.time;
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameDate"), bad.date);
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameTime"), bad.time);
    // The failed clock is destroyed, and a frame run, before the next case creates another.
    engine::Destroy(*_clock.Get());
    StepFrames(1);
  }
}

TEST_F(InGameTimeManagerTest, IterateTimeTurnsEveningIntoTheNextMorningAndMorningIntoEvening) {
  // The last day of June, so the step has to carry into the next month.
  Store(DateTime(2020, 6, 30).ToIsoString(), "Evening");
  ASSERT_TRUE(StartClock());
  auto& announced = Announcements();

  InGameTimeManager::IterateTime();
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning);
  EXPECT_EQ(InGameTimeManager::GameDate(), DateTime(2020, 7, 1));
  EXPECT_TRUE(InGameTimeManager::DayChanged());
  EXPECT_EQ(engine::PlayerPrefs::GetString("GameTime"), "Morning");
  // Parsing the stored text back checks the date without tying the test to its exact format.
  EXPECT_EQ(DateTime::TryParseIso(engine::PlayerPrefs::GetString("GameDate")), DateTime(2020, 7, 1));

  InGameTimeManager::IterateTime();
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Evening);
  EXPECT_EQ(InGameTimeManager::GameDate(), DateTime(2020, 7, 1));
  // The flag describes the latest step only: moving from morning to evening clears it again.
  EXPECT_FALSE(InGameTimeManager::DayChanged());

  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[0], std::make_pair(DateTime(2020, 7, 1), GameTime::Morning));
  EXPECT_EQ(announced[1], std::make_pair(DateTime(2020, 7, 1), GameTime::Evening));
}

TEST_F(InGameTimeManagerTest, NightStaysThroughIterateTimeButIsStillAnnounced) {
  Store(DateTime(2020, 6, 5).ToIsoString(), "Night");
  ASSERT_TRUE(StartClock());
  auto& announced = Announcements();
  InGameTimeManager::IterateTime();
  // The night has no following phase here, so neither phase nor date moves. Listeners still hear
  // about the call.
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Night);
  EXPECT_EQ(InGameTimeManager::GameDate(), DateTime(2020, 6, 5));
  EXPECT_EQ(announced.size(), 1u);
}

TEST_F(InGameTimeManagerTest, SetTimeRefusesAfternoonAndNightButRepeatsAnAcceptedPhase) {
  ASSERT_TRUE(StartClock());
  auto& announced = Announcements();
  // A refused phase must leave no trace: no announcement and no stored key.
  InGameTimeManager::SetTime(GameTime::Night);
  InGameTimeManager::SetTime(GameTime::Afternoon);
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameTime"));

  // The clock is already in the morning, yet setting it again is announced and stored like a
  // change.
  InGameTimeManager::SetTime(GameTime::Morning);
  EXPECT_EQ(announced.size(), 1u);
  EXPECT_EQ(engine::PlayerPrefs::GetString("GameTime"), "Morning");
  // The date is the iterator's business: setting the phase leaves it unstored.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameDate"));
}

TEST_F(InGameTimeManagerTest, ASecondClockDestroysItselfAndTheFirstKeepsTime) {
  ASSERT_TRUE(StartClock());
  // The evening differs from the morning of a fresh start, so the last check would notice the
  // second clock resetting the time.
  InGameTimeManager::SetTime(GameTime::Evening);
  auto& second = engine::CreateGameObject("Clock2").AddComponent<InGameTimeManager>();
  // The Ref is taken before Init, which destroys this object. Afterwards the component reference
  // must not be used, and the Ref reads as empty.
  engine::Ref<engine::GameObject> secondObject(second.gameObject());
  (void)engine::RunAsync(nullptr, second.Init());
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Evening);
}

}  // namespace
