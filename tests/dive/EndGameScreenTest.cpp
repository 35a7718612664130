/*
 * Plays through the screen shown when the diver runs out of air: its countdown, its chain of
 * sub-screens and its two revive offers. RunDry() activates the closed screen as the dive would,
 * and the tests then press on by stepping time or calling the screen's methods. A scripted video
 * service decides how a video ends, and the fixture counts the revives the screen reports.
 */
#include "dive/EndGameScreen.h"

#include "economy/IRewardedVideo.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::EndGameScreen;
using game::RewardedVideoResult;

/// A video service that ends every offer the way the test says.
class ScriptedVideo : public game::IRewardedVideo {
 public:
  RewardedVideoResult ending = RewardedVideoResult::Watched;
  std::vector<std::string> placements;
  void Show(const std::string& placement, std::function<void(RewardedVideoResult)> onDone) override {
    placements.push_back(placement);
    // Answers before Show() returns, so a test can check the outcome straight after
    // ReviveForVideo().
    onDone(ending);
  }
};

/// The screen with its three sub-screens and two offers, closed, over an available video.
class EndGameScreenTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    engine::GameObject& root = engine::CreateGameObject("EndGameScreen");
    // Closed from the start, so wiring the screen below does not open it.
    root.SetActive(false);
    screen = &root.AddComponent<EndGameScreen>();
    const auto child = [&root](const char* name) { return &engine::CreateGameObject(name, &root.transform()); };
    screen->_adEndScreen = child("Ad");
    screen->_inventoryEndScreen = child("Inventory");
    screen->_normalEndScreen = child("Normal");
    screen->_adButton = child("VideoOffer");
    screen->_gemsButton = child("GemsOffer");
    screen->_rewardedVideo = &video;
    // Asks the flag anew on each call, which lets a test change the availability between two
    // openings.
    screen->_videoAvailable = [this] { return available; };
    screen->_onRevive.Subscribe([this] { ++revives; }).Release();
  }

  void RunDry() {
    screen->gameObject().SetActive(true);
    StepFrames(1);
  }
  // Looks at the whole hierarchy: a sub-screen that is itself active does not count while the root
  // is closed.
  bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeInHierarchy(); }

  ScriptedVideo video;
  bool available = true;
  int revives = 0;
  EndGameScreen* screen = nullptr;
};

TEST_F(EndGameScreenTest, TheGemReviveCostsTheCarriedWeightRoundedUpPlusFive) {
  struct Case {
    float weight;
    int gems;
  };
  // The weight is rounded up before five is added: 2.01 gives 3 + 5 = 8, the same as a full 3.0,
  // and an empty bag still costs 5.
  for (const Case c : {Case{0.0f, 5}, Case{2.01f, 8}, Case{3.0f, 8}, Case{12.1f, 18}}) {
    EXPECT_EQ(EndGameScreen::ReviveCostFor(c.weight), c.gems) << c.weight;
  }
}

TEST_F(EndGameScreenTest, TheCountdownRunsNineSecondsOfRealTimeThroughThePauseThenOpensTheNextSubScreen) {
  RunDry();
  EXPECT_TRUE(engine::PauseRequest::AnyActive());
  EXPECT_TRUE(Shown(screen->_adEndScreen));
  StepSeconds(8.8);
  EXPECT_TRUE(Shown(screen->_adEndScreen));
  EXPECT_FALSE(Shown(screen->_inventoryEndScreen));
  // 8.8 + 0.4 = 9.2 seconds, just past the nine; the check before it was just short of them.
  StepSeconds(0.4);
  EXPECT_FALSE(Shown(screen->_adEndScreen));
  EXPECT_TRUE(Shown(screen->_inventoryEndScreen));
  EXPECT_FALSE(Shown(screen->_normalEndScreen));
  screen->OpenNextScreen();
  EXPECT_TRUE(Shown(screen->_normalEndScreen)) << "inventory -> normal";
  EXPECT_EQ(revives, 0);
}

TEST_F(EndGameScreenTest, OneVideoReviveThenGemOffersAndAfterAGemReviveNoOfferAtAll) {
  RunDry();
  EXPECT_TRUE(Shown(screen->_adButton));
  EXPECT_FALSE(Shown(screen->_gemsButton)) << "one offer at a time";
  screen->ReviveForVideo();
  EXPECT_EQ(video.placements, std::vector<std::string>{"ExtraOxygen"});
  EXPECT_EQ(revives, 1);
  EXPECT_FALSE(screen->gameObject().activeSelf());
  EXPECT_FALSE(engine::PauseRequest::AnyActive());
  // The used video revive is stored in the preferences, which is how the next opening knows to
  // offer gems instead.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("revivesForVideoCount"), 1);

  RunDry();
  EXPECT_FALSE(Shown(screen->_adButton)) << "the video revive is used";
  EXPECT_TRUE(Shown(screen->_gemsButton));
  // The video would still end as watched, so the unchanged count shows that the call itself is
  // ignored once the offer is used up.
  screen->ReviveForVideo();
  EXPECT_EQ(revives, 1) << "not offered, so nothing happens";
  screen->Revive();  // what a paid gem revive ends in
  EXPECT_EQ(revives, 2);
}

TEST_F(EndGameScreenTest, WithoutAVideoOnlyTheGemOfferShowsAndAVideoThatEndsUnwatchedKeepsTheScreen) {
  available = false;
  RunDry();
  EXPECT_FALSE(Shown(screen->_adButton));
  EXPECT_TRUE(Shown(screen->_gemsButton));
  screen->CloseScreen();

  available = true;
  // The video is available again but ends early. That costs no video revive, yet the screen swaps
  // the video offer for the gem offer and the countdown goes on.
  video.ending = RewardedVideoResult::Closed;
  RunDry();
  screen->ReviveForVideo();
  EXPECT_EQ(revives, 0);
  EXPECT_TRUE(Shown(screen->_adEndScreen)) << "the diver is still out of air";
  EXPECT_TRUE(Shown(screen->_gemsButton));
  EXPECT_TRUE(screen->CountingDown());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("revivesForVideoCount"), 0);
}

}  // namespace
