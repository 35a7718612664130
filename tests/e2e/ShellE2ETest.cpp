#include "e2e/DiveSteps.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "scenes/InputPlayback.h"
#include "engine/prefs/SaveLock.h"
#include "shell/BootErrorScreen.h"
#include "shell/InGameTimeManager.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "shell/SceneIndexConsts.h"
#include "shell/SceneSwitcher.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using game::GameTime;
using game::InGameTimeManager;
using game::SceneIndexConsts;
using test::GameDriver;

/// Notes the loading text when the record loader writes its first line.
class ProgressProbe final : public engine::LogSink {
 public:
  explicit ProgressProbe(std::string& seen) : _seen(seen) {}
  void Write(const engine::LogLine& line) override {
    if (line.text.find("RAM amount") == std::string::npos) return;
    if (engine::GameObject* label = game::InputPlayback::FindByPath("Canvas/LoadingText"))
      _seen = label->GetComponent<engine::Text>()->text();
  }

 private:
  std::string& _seen;
};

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
  EXPECT_EQ(game::SceneSwitcher::SpawnPoint(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("fishing_count"), 1);
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning);
  EXPECT_EQ(InGameTimeManager::GameDate(), engine::DateTime(2020, 6, 1));
  EXPECT_TRUE(game.Log().Contains("scene loaded: 2 Dive"));
}

}  // namespace

namespace {

/// A player who accepted and finished the tutorial in an earlier run, now starting again.
void StartFinishedPlayer(GameDriver& game) {
  game.Start();
  game.RunSeconds(0.2);
  game.Tap(GameDriver::T("consent_accept"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  game::PlayerData::Instance->TutorialFinished = true;
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  game.Start();
}

TEST(ShellE2ETest, SecondStartOpensTheBoatWithoutThePanelShowing35PercentBeforeTheRecord) {
  GameDriver game;
  StartFinishedPlayer(game);
  // The progress the player sees at the moment the record starts loading.
  std::string progressAtRecordLoad;
  game.Log().Clear();
  auto probe = std::make_shared<ProgressProbe>(progressAtRecordLoad);
  engine::Log::AddSink(probe);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  EXPECT_FALSE(game.Shows(GameDriver::T("consent_accept")));
  EXPECT_EQ(progressAtRecordLoad, GameDriver::T("loading") + " 35%");
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning);
  EXPECT_TRUE(game.Log().Contains("scene loaded: 1 Boat"));
}

TEST(ShellE2ETest, ADayRunsBoatDiveBarAndBackToTheNextMorning) {
  GameDriver game;
  StartFinishedPlayer(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  const engine::DateTime day = InGameTimeManager::GameDate();
  // The first boat of a new player opens the daily reward.
  game.RunFrames(2);
  game.Tap(GameDriver::T("claim"));
  game.Tap(GameDriver::T("close"));

  game.Tap(GameDriver::T("boat_dive"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("fishing_count"), 2);
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning);

  const int comeBacks = game::PlayerData::Instance->AchievementsData->ComeBacks;
  test::WaitForTheDiveStart(game);
  test::LeaveAtTheLadder(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Evening);
  EXPECT_EQ(game::PlayerData::Instance->AchievementsData->ComeBacks, comeBacks + 1);

  game.Tap(GameDriver::T("bar_close"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning);
  EXPECT_EQ(InGameTimeManager::GameDate(), day.AddDays(1));
  EXPECT_TRUE(InGameTimeManager::DayChanged());
  // What a restart reads back.
  EXPECT_EQ(engine::PlayerPrefs::GetString("GameTime"), "Morning");
  EXPECT_EQ(engine::DateTime::TryParseIso(engine::PlayerPrefs::GetString("GameDate")), day.AddDays(1));
}

}  // namespace
