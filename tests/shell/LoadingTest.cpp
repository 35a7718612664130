/*
 * Boots the loading scene and checks how far it gets when everything works and when a step throws.
 * Build creates the scene with two recording services and lets the test adjust it before the boot
 * begins. It then runs three frames and hands back the Loading component. Tests read the progress,
 * the services started, the active scene and the error screen: a boot that fails stays in scene 0
 * and shows its problem there.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"
#include "shell/BootErrorScreen.h"
#include "shell/InGameTimeManager.h"
#include "shell/Loading.h"
#include "shell/SceneSwitcher.h"
#include "support/SceneFixture.h"
#include "shell/CatalogueFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::GameTime;
using game::InGameTimeManager;

/// A loading scene over generated catalogues, for a player who agreed earlier.
class LoadingTest : public test::SceneFixture {
 protected:
  // The stored agreement lets the boot go on without asking. Empty scenes are registered under 1
  // to 3 so that a finished boot has somewhere to switch to.
  void SetUp() override {
    engine::PlayerPrefs::SetInt("PrivacyPolicyAgreed", 1);
    for (int index : {1, 2, 3}) engine::SceneManager::Register(index, "Play", [](engine::Scene&) {});
  }
  /// Builds the scene and runs the frames the boot takes (its first wait is one frame).
  game::Loading& Build(std::function<void(game::Loading&)> configure) {
    // Assigned inside the scene builder. The returned reference is usable only while the loading
    // scene is still open, that is, after a boot that failed.
    game::Loading* loading = nullptr;
    LoadScene([&](engine::Scene&) {
      engine::GameObject& object = engine::CreateGameObject("Loading");
      auto& loader = object.AddComponent<game::PlayerDataLoader>();
      loader._possibleFish = &_catalogues->food;
      loader._questLibrary = &_catalogues->quests;
      loader._skinsData = &_catalogues->hats;
      loading = &object.AddComponent<game::Loading>();
      loading->_loadingText = engine::CreateGameObject("Text").AddComponent<engine::Text>();
      loading->_playerDataLoader = loader;
      loading->_sceneSwitcher = object.AddComponent<game::SceneSwitcher>();
      loading->_timeManager = engine::CreateGameObject("Clock").AddComponent<InGameTimeManager>();
      for (const char* name : {"first", "second"})
        loading->_services.push_back({name, [this, name]() -> engine::Task<void> {
                                        // Noted before the throw, so a failing service also
                                        // appears among those started.
                                        _started.push_back(name);
                                        if (_failing == name) throw std::runtime_error("out of order");
                                        co_return;
                                      }});
      // Runs last, so a test can replace anything set above before the first frame.
      configure(*loading);
    });
    StepFrames(3);
    return *loading;
  }
  std::unique_ptr<test::Catalogues> _catalogues = test::MakeCatalogues();
  std::vector<std::string> _started;
  std::string _failing;
};

TEST_F(LoadingTest, AnIndexErrorInTheRecordStepLeavesItsShareOutButTheLaterStepsRun) {
  game::Loading& loading =
      Build([](game::Loading& l) { l._loadGraphics = [] { throw std::out_of_range("no graphics step 9"); }; });
  // The record step throws while setting the graphics, so its share is missing from the 55. The
  // services and the clock still run, but the boot does not go on to another scene.
  EXPECT_EQ(loading._loadingProcess, 55);
  EXPECT_EQ(loading._loadingText.Get()->text(), "loading 55%");
  EXPECT_EQ(_started, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(InGameTimeManager::GameTime(), GameTime::Morning) << "the clock still started";
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0);
  ASSERT_NE(game::BootErrorScreen::Current(), nullptr);
  EXPECT_NE(game::BootErrorScreen::Current()->_problem.find("no graphics step 9"), std::string::npos);
}

TEST_F(LoadingTest, AFailingServiceStopsTheBootAndIsNamed) {
  _failing = "first";
  game::Loading& loading = Build([](game::Loading&) {});
  // The second service is never started, unlike after the record error above, where the boot
  // carried on.
  EXPECT_EQ(_started, (std::vector<std::string>{"first"}));
  // Higher than the 55 of the record error, because here the record was loaded.
  EXPECT_EQ(loading._loadingProcess, 80);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 0);
  ASSERT_NE(game::BootErrorScreen::Current(), nullptr);
  EXPECT_NE(game::BootErrorScreen::Current()->_problem.find("first: out of order"), std::string::npos)
      << game::BootErrorScreen::Current()->_problem;
}

TEST_F(LoadingTest, ACompleteBootOpensTheDiveForANewPlayer) {
  // The loading scene is gone by the time Build returns.
  Build([](game::Loading&) {});
  // The store holds only the privacy answer, so the record is a new player's with the tutorial
  // unfinished. That leads to scene 2.
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 2);
  EXPECT_EQ(_started, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(game::BootErrorScreen::Current(), nullptr);
}

}  // namespace
