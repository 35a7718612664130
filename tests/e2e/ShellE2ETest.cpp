/*
 * Boots the whole game through a GameDriver and checks what the player sees, what gets logged and
 * what stays stored. The cases that begin on the boat first call StartFinishedPlayer, which plays
 * a fresh first boot, sets the tutorial flag, saves and starts again on the same saves. The cases
 * in which the boot itself fails share ExpectErrorScreen, which also taps quit. Where those cases
 * check stored values afterwards, they stop the game first and read them back through WriteSaves.
 */
#include "bar/AutomaticBarController.h"
#include "e2e/BoatSteps.h"
#include "e2e/DiveSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "scenes/InputPlayback.h"
#include "engine/prefs/SaveLock.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "shell/BootErrorScreen.h"
#include "shell/DayNames.h"
#include "shell/InGameTimeManager.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "shell/SceneIndexConsts.h"
#include "shell/SceneSwitcher.h"
#include "ui/GameStartAnimation.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using game::GameTime;
using game::InGameTimeManager;
using game::SceneIndexConsts;
using test::GameDriver;

/// Notes the loading text when the record loader writes its first line.
class ProgressProbe final : public engine::LogSink {
 public:
  // Only a reference is kept: the text lands in the caller's string, which must be alive whenever
  // a matching log line is written.
  explicit ProgressProbe(std::string& seen) : _seen(seen) {}
  void Write(const engine::LogLine& line) override {
    // The label is read inside the log call itself, so the text is the one on screen at that
    // instant and not one set by later progress. With no label the string stays as it was, and a
    // test comparing it to the expected text fails.
    if (line.text.find("RAM amount") == std::string::npos) return;
    if (engine::GameObject* label = game::InputPlayback::FindByPath("Canvas/LoadingText"))
      _seen = label->GetComponent<engine::Text>()->text();
  }

 private:
  std::string& _seen;
};

// The boot must stand still until the consent button is tapped. The checks before the tap come
// after a full second of play, which gives a boot that ignores consent time to load the record and
// be caught.
TEST(ShellE2ETest, FirstStartWaitsForConsentThenDivesAtSpawnPointZero) {
  GameDriver game;
  game.Start();
  game.RunSeconds(1.0);
  ASSERT_TRUE(game.Shows(GameDriver::T("consent_accept")));
  EXPECT_EQ(game.SceneIndex(), SceneIndexConsts::LOADING);
  EXPECT_FALSE(game::PlayerData::Instance) << "the record must not load before consent";
  EXPECT_FALSE(game.Log().Contains("RAM amount"));

  game.Tap(GameDriver::T("consent_accept"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("PrivacyPolicyAgreed"), 1);
  ASSERT_TRUE(game::PlayerData::Instance);
  EXPECT_FALSE(game::PlayerData::Instance->TutorialFinished);
  EXPECT_EQ(game::GameStartAnimation::SpawnPoint, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("fishing_count"), 1);
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning);
  EXPECT_EQ(InGameTimeManager::GameDate(), engine::DateTime(2020, 6, 1));
  EXPECT_TRUE(game.Log().Contains("scene loaded: 2 Dive"));
  // An ASSERT, because calling back() on an empty list below would be undefined behaviour.
  ASSERT_FALSE(engine::Analytics::Events().empty());
  EXPECT_EQ(engine::Analytics::Events().back().name, "location_visit");
  EXPECT_EQ(engine::Analytics::Events().back().parameters.back().second, "1");
}

TEST(ShellE2ETest, DivesStartedInTheSecondLanguageAreCountedInTheRecord) {
  GameDriver game;
  // Consent is stored before the start, so the boot reaches the dive without a tap and the
  // language is already set when that dive is counted.
  game.WriteSaves([] {
    engine::PlayerPrefs::SetInt("PrivacyPolicyAgreed", 1);
    engine::PlayerPrefs::SetInt("Language", 1);
  });
  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  EXPECT_EQ(game::PlayerData::Instance->AchievementsData->DivesWithRLanguage, 1);
}

}  // namespace

namespace {

/// A player who accepted and finished the tutorial in an earlier run, now starting again.
void StartFinishedPlayer(GameDriver& game) {
  // An ASSERT that fails in here returns from this helper only. That is why callers wait for the
  // boat with an ASSERT of their own before they touch the scene.
  game.Start();
  game.RunSeconds(0.2);
  game.Tap(GameDriver::T("consent_accept"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  game::PlayerData::Instance->TutorialFinished = true;
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  // No frame runs between the save and this restart, so the flag cannot rely on the write at the
  // end of a frame to reach the next run.
  game.Start();
}

TEST(ShellE2ETest, SecondStartOpensTheBoatWithoutThePanelShowing35PercentBeforeTheRecord) {
  GameDriver game;
  StartFinishedPlayer(game);
  // The progress the player sees at the moment the record starts loading.
  std::string progressAtRecordLoad;
  // The second start has been requested but its record loads during the wait below, so a probe
  // added here is early enough to see the RAM amount line. Clearing first keeps lines of the
  // earlier run out of the log checks.
  game.Log().Clear();
  auto probe = std::make_shared<ProgressProbe>(progressAtRecordLoad);
  engine::Log::AddSink(probe);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  EXPECT_FALSE(game.Shows(GameDriver::T("consent_accept")));
  EXPECT_EQ(progressAtRecordLoad, GameDriver::T("loading") + " 35%");
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning);
  EXPECT_TRUE(game.Log().Contains("scene loaded: 1 Boat"));
  // No new day began in this run: no calendar page.
  EXPECT_FALSE(game.Find("Canvas/Calendar/Page")->activeInHierarchy());
}

TEST(ShellE2ETest, ASceneThatFailsToBuildShowsTheErrorScreenAndLosesNoProgress) {
  GameDriver game;
  StartFinishedPlayer(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  test::DismissTheDailyReward(game);
  // The replacement builder makes an object before it throws, so the test can also check that a
  // half-built scene leaves nothing behind.
  engine::SceneManager::Register(SceneIndexConsts::DIVE, "Dive", [](engine::Scene&) {
    engine::CreateGameObject("HalfBuilt");
    throw std::runtime_error("the reef layout has no spawn point");
  });
  // A change saved in the very frame the player leaves.
  game::PlayerData::Instance->AchievementsData->ComeBacks = 41;
  // No frame runs between this save and the tap, so the change is still unwritten when the player
  // leaves for the scene that fails. The come_backs check at the end shows that it was not lost.
  game::PlayerDataSaver::Save();
  game.Tap(GameDriver::T("boat_dive"));
  game.RunSeconds(1.0);

  ASSERT_NE(game::BootErrorScreen::Current(), nullptr);
  EXPECT_TRUE(game.Shows(GameDriver::T("scene_error_title")));
  EXPECT_TRUE(game.Shows("the reef layout has no spawn point"));
  EXPECT_EQ(game.Find("HalfBuilt"), nullptr);
  EXPECT_TRUE(game.Log().Contains("Scene 2 Dive could not be built: the reef layout has no spawn point",
                                  engine::LogLevel::Error));
  game.Tap(GameDriver::T("quit"));
  EXPECT_TRUE(engine::Application::QuitRequested());
  // The tap only requests a quit; the game is stopped here so that the check below sees what was
  // left in the store.
  game.Stop();
  game.WriteSaves([] {
    EXPECT_NE(engine::PlayerPrefs::GetString("PlayerDataSave").find("\"come_backs\":41"), std::string::npos);
  });
}

// Follows the clock through one day: morning on the boat and in the dive, evening in the bar, then
// morning again with the date one day later. The date is noted at the start because it must move
// only at that last step.
TEST(ShellE2ETest, ADayRunsBoatDiveBarAndBackToTheNextMorning) {
  GameDriver game;
  StartFinishedPlayer(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  const engine::DateTime day = InGameTimeManager::GameDate();
  test::DismissTheDailyReward(game);

  game.Tap(GameDriver::T("boat_dive"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  // The first dive was counted inside StartFinishedPlayer, so this one makes two.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("fishing_count"), 2);
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning);

  const int comeBacks = game::PlayerData::Instance->AchievementsData->ComeBacks;
  test::WaitForTheDiveStart(game);
  test::LeaveAtTheLadder(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  test::CloseTheDiveResult(game);
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Evening);
  EXPECT_EQ(game::PlayerData::Instance->AchievementsData->ComeBacks, comeBacks + 1);

  // The evening: open the bar, let it walk the player while the use key serves, collect.
  game.Hold(GameDriver::T("bar_open_hold"), 1.2);
  game.Find("AutomaticBarController")->GetComponent<game::AutomaticBarController>()->SetEnabled(true);
  // The loop gives up after 800 rounds of 0.25 seconds, 200 seconds of play, so an evening that
  // never ends fails the test instead of hanging it.
  for (int i = 0; i < 800 && !game.Shows(GameDriver::T("result_collect")); ++i) {
    game.PressKey(engine::Key::Space);
    game.RunSeconds(0.25);
  }
  game.RunSeconds(1.0);
  game.Tap(GameDriver::T("result_collect"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT, 40.0));
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning);
  EXPECT_EQ(InGameTimeManager::GameDate(), day.AddDays(1));
  EXPECT_TRUE(InGameTimeManager::DayChanged());
  // The calendar turns to the new day's page.
  ASSERT_TRUE(game.Find("Canvas/Calendar/Page"));
  // The ASSERT above guards this dereference; Find gives a null result for a missing object.
  EXPECT_TRUE(game.Find("Canvas/Calendar/Page")->activeInHierarchy());
  game.RunSeconds(1.0);
  // A fresh record starts on 1 June 2020 and the restart begins no new day, so the page should
  // read "2".
  EXPECT_EQ(game.TextAt("Canvas/Calendar/Page/DateNumber"), std::to_string(day.AddDays(1).Day()));
  EXPECT_EQ(game.TextAt("Canvas/Calendar/Page/DayOfWeek"),
            GameDriver::T(game::ShortDayOfWeekKey(day.AddDays(1))));
  // What a restart reads back.
  EXPECT_EQ(engine::PlayerPrefs::GetString("GameTime"), "Morning");
  EXPECT_EQ(engine::DateTime::TryParseIso(engine::PlayerPrefs::GetString("GameDate")), day.AddDays(1));
}

}  // namespace

namespace {

/// The boot stops on the error screen; the loading scene stays and nothing else opens.
void ExpectErrorScreen(GameDriver& game, const std::string& fragment) {
  // The second of play gives a boot that wrongly carries on time to leave the loading scene, which
  // the next check would catch.
  game.RunSeconds(1.0);
  EXPECT_EQ(game.SceneIndex(), SceneIndexConsts::LOADING);
  ASSERT_NE(game::BootErrorScreen::Current(), nullptr);
  EXPECT_NE(game::BootErrorScreen::Current()->_problem.find(fragment), std::string::npos)
      << game::BootErrorScreen::Current()->_problem;
  game.Tap(GameDriver::T("quit"));
  EXPECT_TRUE(engine::Application::QuitRequested());
}

// The stored text doubles as the fragment looked for, so the message must quote the bad value,
// "Noon" for example. Reading the key back afterwards shows that the failed boot did not replace
// it with a default.
TEST(ShellE2ETest, AStoredClockThatCannotBeReadEndsOnTheErrorScreenAndStaysStored) {
  struct Case {
    const char* key;
    const char* stored;
  };
  for (const Case& bad : {Case{"GameTime", "Noon"}, Case{"GameDate", "next tuesday"}}) {
    SCOPED_TRACE(bad.key);
    GameDriver game;
    game.WriteSaves([&bad] {
      engine::PlayerPrefs::SetInt("PrivacyPolicyAgreed", 1);
      engine::PlayerPrefs::SetString(bad.key, bad.stored);
    });
    game.Start();
    ExpectErrorScreen(game, bad.stored);
    game.Stop();
    game.WriteSaves([&bad] { EXPECT_EQ(engine::PlayerPrefs::GetString(bad.key), bad.stored); });
  }
}

// The stored record is JSON cut off after a key. The message must mention the backups, and the
// broken text itself must stay in place unchanged.
TEST(ShellE2ETest, ARecordThatCannotBeReadEndsOnTheErrorScreenWithItsCopyNamed) {
  GameDriver game;
  game.WriteSaves([] {
    engine::PlayerPrefs::SetInt("PrivacyPolicyAgreed", 1);
    engine::PlayerPrefs::SetString("PlayerDataSave", "{\"current_hat\": ");
  });
  game.Start();
  ExpectErrorScreen(game, "backups");
  game.Stop();
  game.WriteSaves([] { EXPECT_EQ(engine::PlayerPrefs::GetString("PlayerDataSave"), "{\"current_hat\": "); });
}

TEST(ShellE2ETest, ASaveFolderThatCannotBeOpenedEndsOnTheErrorScreenAndKeepsTheSave) {
  GameDriver game;
  game.WriteSaves([] {
    engine::PlayerPrefs::SetInt("PrivacyPolicyAgreed", 1);
    engine::PlayerPrefs::SetInt("fishing_count", 7);
  });
  {
    // Another copy of the game holds the folder.
    engine::SaveLock otherCopy(game.SaveDir());
    game.Start();
    ExpectErrorScreen(game, "already running");
    EXPECT_FALSE(game::PlayerData::Instance);
    // The game is stopped while the other lock is still held; the lock is released at the end of
    // this block, before WriteSaves needs the folder.
    game.Stop();
  }
  // Starting a dive raises fishing_count by one, so 7 shows both that the value survived and that
  // no dive was counted.
  game.WriteSaves([] { EXPECT_EQ(engine::PlayerPrefs::GetInt("fishing_count"), 7); });
}

// Each press takes one step: the first closes the shop without asking anything, the second asks
// about quitting, the third withdraws the question and the fourth brings it back so that quit can
// be tapped.
TEST(ShellE2ETest, EscapeClosesTheTopPanelAndOnTheBareHubAsksWhetherToQuit) {
  GameDriver game;
  StartFinishedPlayer(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  test::DismissTheDailyReward(game);
  const std::string question = GameDriver::T("quit_question");

  game.Tap(GameDriver::T("shop"));
  ASSERT_TRUE(game.Find("Canvas/Shop")->activeInHierarchy());
  game.PressKey(engine::Key::Escape);
  EXPECT_FALSE(game.Find("Canvas/Shop")->activeInHierarchy());
  EXPECT_FALSE(game.Shows(question));

  game.PressKey(engine::Key::Escape);
  EXPECT_TRUE(game.Shows(question));
  game.PressKey(engine::Key::Escape);
  EXPECT_FALSE(game.Shows(question));

  game.PressKey(engine::Key::Escape);
  game.Tap(GameDriver::T("quit"));
  EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace

namespace {

TEST(ShellE2ETest, ADamagedStoreIsMovedAsideAndTheNoticeSaysSoBeforeAFreshStart) {
  GameDriver game;
  // An ofstream does not create folders, so without this the damaged file would silently not be
  // written and the start would find no store at all.
  std::filesystem::create_directories(game.SaveDir());
  std::ofstream(game.SaveDir() / "prefs.sqlite") << "this is not a database, it was cut short by a crash";
  game.Start();
  game.RunSeconds(0.5);
  ASSERT_TRUE(game.Shows(GameDriver::T("save_notice_title")));
  game.Tap(GameDriver::T("ok"));
  EXPECT_FALSE(game.Shows(GameDriver::T("save_notice_title")));
  game.Tap(GameDriver::T("consent_accept"));
  EXPECT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  // Something in the backups folder shows that the damaged file was set aside rather than simply
  // overwritten.
  EXPECT_FALSE(std::filesystem::is_empty(game.SaveDir() / "backups"));
}

}  // namespace

namespace {

TEST(ShellE2ETest, BrokenDesignerDataEndsOnTheErrorScreenNamingTheFileAndPath) {
  GameDriver game;
  // The data is copied to a folder beside the saves and broken there, so the shared data used by
  // other tests stays as it is.
  const std::filesystem::path data = game.SaveDir().parent_path() / (game.SaveDir().filename().string() + "-data");
  std::filesystem::copy(REEFBAR_DATA_DIR, data, std::filesystem::copy_options::recursive);
  {
    std::ifstream in(data / "fish.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 13 is the length of the text searched for, quotes included. If that text is no longer in the
    // file, find returns npos and replace throws, so the test fails instead of running on unbroken
    // data.
    text.replace(text.find("\"weight\": 0.2"), 13, "\"weight\": \"heavy\"");
    // The whole file is already in memory, so truncating it here loses nothing, and the temporary
    // stream closes at the end of the statement, before the game reads the file.
    std::ofstream(data / "fish.json") << text;
  }
  game.UseDataDir(data);
  game.Start();
  ExpectErrorScreen(game, "fish.json");
  // The screen must outlive the quit tap made in ExpectErrorScreen, since its text is read again
  // here. Index 0 is the first fish, the one whose weight was replaced.
  EXPECT_NE(game::BootErrorScreen::Current()->_problem.find("/fish/0/weight"), std::string::npos)
      << game::BootErrorScreen::Current()->_problem;
  std::filesystem::remove_all(data);
}

}  // namespace
