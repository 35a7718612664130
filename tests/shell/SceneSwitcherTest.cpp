/*
 * Checks how a scene switcher orders the work around a scene change: catch hand-over, phase of
 * day, announcement, then the load itself. The fixture records each announcement together with the
 * phase at that instant, and tests replace the switcher's hooks with lambdas to see when they run.
 * Announcements come during the request, unless an interstitial holds them back, while the new
 * active scene is checked after a further frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"
#include "shell/InGameTimeManager.h"
#include "shell/SceneIndexConsts.h"
#include "shell/SceneSwitcher.h"
#include "support/SceneFixture.h"
#include "ui/GameStartAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::GameTime;
using game::InGameTimeManager;
using game::SceneIndexConsts;
using game::SceneSwitcher;

/// Empty play scenes, a running clock and a switcher in the first scene.
class SceneSwitcherTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    // Empty builders are enough, since the tests look at the active index and never at scene
    // content.
    for (int index : {SceneIndexConsts::BOAT, SceneIndexConsts::DIVE, SceneIndexConsts::SUSHI})
      engine::SceneManager::Register(index, "Scene" + std::to_string(index), [](engine::Scene&) {});
    auto& clock = engine::CreateGameObject("Clock").AddComponent<InGameTimeManager>();
    (void)engine::RunAsync(&clock.gameObject(), clock.Init());
    game::PlayerData::Instance = std::make_unique<game::PlayerData>();
    game::PlayerData::Instance->AchievementsData.emplace();
    LoadScene([this](engine::Scene&) { _switcher = &engine::CreateGameObject("Switcher").AddComponent<SceneSwitcher>(); },
              "Start", 9);
    // The phase is read inside the callback; read after the request, it would no longer show
    // whether the phase was set before the announcement.
    _changes = SceneSwitcher::OnSceneChange.Subscribe([this](std::int32_t index) {
      _announced.push_back({index, InGameTimeManager::GameTime()});
    });
  }
  struct Change {
    int index;
    GameTime phaseAtTheRequest;
    bool operator==(const Change&) const = default;
  };
  SceneSwitcher* _switcher = nullptr;
  std::vector<Change> _announced;
  engine::Subscription _changes;
};

TEST_F(SceneSwitcherTest, LeavingTheDiveHandsTheCatchOverThenSetsThePhaseBeforeTheLoad) {
  std::vector<std::string> order;
  _switcher->_diveHandOver = [&order] { order.push_back("catch saved at " + std::string(game::GameTimeName(InGameTimeManager::GameTime()))); };
  InGameTimeManager::SetTime(GameTime::Evening);
  _switcher->LoadBoatScene(true);
  EXPECT_EQ(order, (std::vector<std::string>{"catch saved at Evening"}));
  // Evening in the hand-over text and Morning here fix the order: the hand-over ran first, then
  // the phase changed, then the change was announced.
  EXPECT_EQ(_announced, (std::vector<Change>{{SceneIndexConsts::BOAT, GameTime::Morning}}));
  EXPECT_EQ(SceneSwitcher::NextIntro(), game::BoatIntroType::FromSushiToSpot);
  StepFrames(1);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndexConsts::BOAT);
}

TEST_F(SceneSwitcherTest, ExtractingSafelyOpensTheBarInTheEveningAndCountsTheComeBack) {
  int handedOver = 0;
  _switcher->_diveHandOver = [&handedOver] { ++handedOver; };
  _switcher->ExtractSafely();
  EXPECT_EQ(handedOver, 1);
  EXPECT_EQ(_announced, (std::vector<Change>{{SceneIndexConsts::SUSHI, GameTime::Evening}}));
  EXPECT_EQ(game::PlayerData::Instance->AchievementsData->ComeBacks, 1);
}

TEST_F(SceneSwitcherTest, EveryDiveCountsAndKeepsThePhaseItIsEnteredIn) {
  engine::PlayerPrefs::SetInt("fishing_count", 4);
  // The new switcher comes up with 4 already stored, so the two dives below must give 5 and 6.
  LoadScene([this](engine::Scene&) { _switcher = &engine::CreateGameObject("Switcher").AddComponent<SceneSwitcher>(); },
            "Again", 8);
  _switcher->LoadDiveScene(3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("fishing_count"), 5);
  EXPECT_EQ(game::GameStartAnimation::SpawnPoint, 3);
  _switcher->LoadDiveScene();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("fishing_count"), 6);
  // Without an argument the switcher picks the spawn point itself, so the check is a range, 0 to
  // 3.
  EXPECT_GE(game::GameStartAnimation::SpawnPoint, 0);
  EXPECT_LT(game::GameStartAnimation::SpawnPoint, 4);
  EXPECT_EQ(_announced.size(), 2u);
  EXPECT_EQ(_announced[0].phaseAtTheRequest, GameTime::Morning);
}

TEST_F(SceneSwitcherTest, AnInterstitialViewDefersTheLoadUntilItCloses) {
  std::function<void()> closeAd;
  std::string placementShown;
  _switcher->_sushi = [&](const std::string& placement, bool resetTimer, std::function<void()> onClosed) {
    placementShown = placement;
    EXPECT_FALSE(resetTimer);
    // Keeps the callback without calling it, which leaves the view open until the test closes it.
    closeAd = std::move(onClosed);
  };
  _switcher->LoadSushiScene();
  StepFrames(2);
  EXPECT_EQ(placementShown, "DefaultInterstitial");
  EXPECT_TRUE(_announced.empty());
  EXPECT_NE(engine::SceneManager::activeSceneIndex(), SceneIndexConsts::SUSHI);
  // Calling an empty std::function throws, so the test stops here if the hook was not reached.
  ASSERT_TRUE(closeAd);
  closeAd();
  EXPECT_TRUE(Logged("LOADING SCENE 3", engine::LogLevel::Info));
  StepFrames(1);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndexConsts::SUSHI);
}

}  // namespace
