/*
 * Checks the components that follow the game clock: objects shown by phase, a phase event, the
 * date and time texts, the calendar page and the loading overlay. Each test runs against a clock
 * started in SetUp, changes the phase through InGameTimeManager's static methods, and looks at the
 * component afterwards. Most reactions are expected within the same call, so frames are stepped
 * only for start-up, destruction and timed effects. Components that react on activation are
 * configured while their object is inactive.
 */
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "shell/Calendar.h"
#include "shell/InGameTimeManager.h"
#include "shell/InGameTimeView.h"
#include "shell/TimeActivater.h"
#include "shell/TimeChangeLoading.h"
#include "shell/TimeEnabler.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::DateTime;
using game::GameTime;
using game::InGameTimeManager;

class ClockFollowersTest : public test::RuntimeTest {
 protected:
  // The clock starts before the test body, from a store without a saved date or phase, which gives
  // Monday 1 June 2020 in the morning.
  void SetUp() override {
    auto& clock = engine::CreateGameObject("Clock").AddComponent<InGameTimeManager>();
    (void)engine::RunAsync(&clock.gameObject(), clock.Init());
  }
  // The selected index picks a column: 0 is English and 1 is Russian. Evening is the only phase
  // with an entry, so the morning's text comes out empty.
  static void InstallLanguages(int selected) {
    engine::Localization::Install(
        engine::TranslationTable({{"English", "en", "", "", false, ""}, {"Russian", "ru", "", "", false, ""}},
                                 {{"monday", {"Monday", "Понедельник"}},
                                  {"monday_short", {"Mon", "Пн"}},
                                  {"tuesday", {"Tuesday", "Вторник"}},
                                  {"tuesday_short", {"Tue", "Вт"}},
                                  {"evening", {"Evening", "Вечер"}}}),
        selected);
  }
};

TEST_F(ClockFollowersTest, TimeEnablerShowsItsObjectByPhase) {
  struct Case {
    bool invert;
    bool canActivete;
    bool shownInMorning;
    bool shownInEvening;
  };
  // The lamp is enabled for the evening. Inverting swaps the two phases, and without permission to
  // activate it stays hidden in both.
  for (const Case& c : {Case{false, true, false, true}, Case{true, true, true, false}, Case{false, false, false, false}}) {
    InGameTimeManager::SetTime(GameTime::Morning);
    engine::GameObject& lamp = engine::CreateGameObject("Lamp");
    auto& enabler = lamp.AddComponent<game::TimeEnabler>();
    enabler._enableIf = GameTime::Evening;
    enabler._invert = c.invert;
    enabler._canActivete = c.canActivete;
    StepFrames(1);
    EXPECT_EQ(lamp.activeSelf(), c.shownInMorning) << "invert " << c.invert << ", can " << c.canActivete;
    // Hidden objects keep listening, so they come back.
    InGameTimeManager::SetTime(GameTime::Evening);
    EXPECT_EQ(lamp.activeSelf(), c.shownInEvening) << "invert " << c.invert << ", can " << c.canActivete;
    InGameTimeManager::SetTime(GameTime::Morning);
    EXPECT_EQ(lamp.activeSelf(), c.shownInMorning) << "invert " << c.invert << ", can " << c.canActivete;
    // The old lamp is removed, and a frame run, before the next case creates its own.
    engine::Destroy(lamp);
    StepFrames(1);
  }
}

TEST_F(ClockFollowersTest, TimeActivaterRaisesWhetherThePhaseIsItsOwnFromTheStart) {
  std::vector<bool> raised;
  engine::GameObject& object = engine::CreateGameObject("Activater");
  // Kept inactive until the phase and the subscriber are in place, since the first value is raised
  // on activation and would otherwise be missed.
  object.SetActive(false);
  auto& activater = object.AddComponent<game::TimeActivater>();
  activater._timeToActivate = GameTime::Evening;
  auto subscription = activater._onTimeChange.Subscribe([&raised](bool value) { raised.push_back(value); });
  object.SetActive(true);
  InGameTimeManager::SetTime(GameTime::Evening);
  // Evening moves on to the next morning, which gives the last false. The first false came from
  // activation in the morning and the true from setting the evening.
  InGameTimeManager::IterateTime();
  EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
}

TEST_F(ClockFollowersTest, TimeViewWritesTheShortDayNameAndFollowsTheLanguage) {
  InstallLanguages(0);
  engine::GameObject& view = engine::CreateGameObject("View");
  auto& date = engine::CreateGameObject("Date", &view.transform()).AddComponent<engine::Text>();
  auto& time = engine::CreateGameObject("Time", &view.transform()).AddComponent<engine::Text>();
  auto& timeView = view.AddComponent<game::InGameTimeView>();
  timeView._dateText = date;
  timeView._timeText = time;
  StepFrames(1);
  // 2020-06-01 is a Monday; the phase has no text in this table.
  EXPECT_EQ(date.text(), "Mon, 6.1");
  EXPECT_EQ(time.text(), "");

  InGameTimeManager::SetTime(GameTime::Evening);
  EXPECT_EQ(time.text(), "Evening");
  // Both texts must be rewritten by the language change itself, as no frame runs before they are
  // read.
  engine::Localization::SetLanguage(1);
  EXPECT_EQ(date.text(), "Пн, 6.1") << "the language's own abbreviation, not the name's first letters";
  EXPECT_EQ(time.text(), "Вечер");
}

TEST_F(ClockFollowersTest, CalendarShowsOnANewDayAndTypesTheDayIn) {
  InstallLanguages(1);
  // The date advances only when time moves on from the evening. Iterating from the morning would
  // stay on Monday and leave no new day to show.
  InGameTimeManager::SetTime(GameTime::Evening);
  InGameTimeManager::IterateTime();  // Tuesday 2 June, a new day

  engine::GameObject& hub = engine::CreateGameObject("Hub");
  // The calendar starts its page turn when the hub is activated, so its texts and the subscriber
  // must be set first.
  hub.SetActive(false);
  engine::GameObject& page = engine::CreateGameObject("Page", &hub.transform());
  auto& day = engine::CreateGameObject("Day", &page.transform()).AddComponent<engine::Text>();
  auto& month = engine::CreateGameObject("Month", &page.transform()).AddComponent<engine::Text>();
  auto& number = engine::CreateGameObject("Number", &page.transform()).AddComponent<engine::Text>();
  auto& calendar = hub.AddComponent<game::Calendar>();
  calendar._parrent = page;
  calendar._dayOfWeekText = day;
  calendar._monthNumText = month;
  calendar._dateNumText = number;
  int printed = 0;
  auto subscription = calendar._onDatePrint.Subscribe([&printed] { ++printed; });
  hub.SetActive(true);

  EXPECT_TRUE(page.activeSelf());
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(day.text(), "Пн");  // yesterday's page
  EXPECT_EQ(number.text(), "1");
  // The page turns within the first 0.71 s: the number changes from 1 to 2 and the day name is
  // cleared. The name is then typed letter by letter, with one letter present at 0.785 s and both
  // at 0.935 s.
  StepSeconds(0.71);
  EXPECT_EQ(number.text(), "2");
  EXPECT_EQ(month.text(), "6");
  EXPECT_EQ(day.text(), "");
  StepSeconds(0.075);
  EXPECT_EQ(day.text(), "В");
  StepSeconds(0.15);
  EXPECT_EQ(day.text(), "Вт");
}

TEST_F(ClockFollowersTest, TimeChangeLoadingShowsItsOverlayForTwoGameSecondsAfterAChange) {
  engine::GameObject& overlay = engine::CreateGameObject("Overlay");
  overlay.SetActive(false);
  auto& loading = engine::CreateGameObject("Loading").AddComponent<game::TimeChangeLoading>();
  loading._loadingObject = overlay;
  StepFrames(1);
  EXPECT_FALSE(overlay.activeSelf());
  InGameTimeManager::SetTime(GameTime::Evening);
  EXPECT_TRUE(overlay.activeSelf());
  // The checks at 1.9 s and 2.1 s bracket the two seconds, leaving room for the length of a frame.
  StepSeconds(1.9);
  EXPECT_TRUE(overlay.activeSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(overlay.activeSelf());
}

}  // namespace
