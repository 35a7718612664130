/*
 * Runs the duel with a hard fish: a value starts at 50, sinks with time, rises through AddToValue,
 * and ends the duel in one win or one loss. The fixture counts both outcome events and keeps the
 * last share reported, which is the value divided by 100.
 */
#include "dive/Fish.h"
#include "dive/HardFishQTE.h"
#include "engine/core/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using game::HardFishQTE;

class HardFishQTETest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    qte = &engine::CreateGameObject("Duel").AddComponent<HardFishQTE>();
    shadow = &engine::CreateGameObject("Shadow");
    qte->_shadow = shadow;
    _subs.push_back(qte->_events._onWin.Subscribe([this] { ++wins; }));
    _subs.push_back(qte->_events._onLose.Subscribe([this] { ++losses; }));
    _subs.push_back(qte->_events._onValueChange.Subscribe([this](float v) { lastShare = v; }));
    StepFrames(1);
  }

  HardFishQTE* qte = nullptr;
  engine::GameObject* shadow = nullptr;
  game::Fish fish;
  int wins = 0;
  int losses = 0;
  // Lies outside the range 0 to 1, so a value event that never came cannot pass for a real share.
  float lastShare = -1.0f;

 private:
  std::vector<engine::Subscription> _subs;
};

TEST_F(HardFishQTETest, TheValueAtTheEndDecidesTheDuel) {
  struct Case {
    const char* name;
    float decreasingSpeed;
    float tap;  // added once, right after the start
    bool win;
    float endsBefore;  // seconds by which the duel is over
  };
  // From 50, sinking at 15 a second reaches 0 after 3.33 s, within the 3.4 allowed. A tap of 50
  // makes 100 and wins at once. Without sinking, 34.9 gives 84.9 and 35 gives 85, just below and
  // exactly on the winning mark when time runs out.
  for (const Case c : {
           Case{"no taps sink to 0 before time runs out", 15.0f, 0.0f, false, 3.4f},
           Case{"reaching 100 wins at once", 15.0f, 50.0f, true, 0.001f},
           Case{"84.9 when time runs out loses", 0.0f, 34.9f, false, 4.05f},
           Case{"85 when time runs out wins", 0.0f, 35.0f, true, 4.05f},
       }) {
    SCOPED_TRACE(c.name);
    // The same component serves each case, so the counts must start over.
    wins = losses = 0;
    qte->_decreasingSpeed = c.decreasingSpeed;
    qte->StartQTE(fish);
    qte->AddToValue(c.tap);
    StepSeconds(5.0);
    EXPECT_FALSE(qte->IsRunning());
    EXPECT_EQ(wins, c.win ? 1 : 0);
    EXPECT_EQ(losses, c.win ? 0 : 1);
    // Five seconds were stepped, so a smaller Time shows that the duel's clock stops with the
    // duel.
    EXPECT_LT(qte->Time(), c.endsBefore);
  }
}

TEST_F(HardFishQTETest, WithoutTapsTheValueSinksFifteenASecondFromFifty) {
  qte->StartQTE(fish);
  EXPECT_FLOAT_EQ(qte->Value(), 50.0f);
  StepSeconds(1.0);
  EXPECT_NEAR(qte->Value(), 35.0f, 0.3f);
  EXPECT_NEAR(lastShare, 0.35f, 0.003f);
  EXPECT_EQ(wins + losses, 0);
}

TEST_F(HardFishQTETest, TapsOutsideADuelChangeNothing) {
  // A tap of 80 on top of 50 would win if it counted now or were kept for the next start.
  qte->AddToValue(80.0f);
  StepFrames(2);
  EXPECT_EQ(wins + losses, 0);
  qte->StartQTE(fish);
  EXPECT_FLOAT_EQ(qte->Value(), 50.0f);
}

TEST_F(HardFishQTETest, TheShadowBlinksDuringTheDuelAndIsBackWhenItEnds) {
  qte->StartQTE(fish);
  bool hidden = false;
  // One hidden frame out of 40 is enough, which keeps the test independent of the blink's rhythm.
  for (int frame = 0; frame < 40; ++frame) {
    StepFrames(1);
    hidden = hidden || !shadow->activeSelf();
  }
  EXPECT_TRUE(hidden);
  qte->AddToValue(100.0f);
  // No frame is stepped after the winning tap, so the shadow has to be shown again within
  // AddToValue itself.
  EXPECT_TRUE(shadow->activeSelf());
  StepFrames(30);
  EXPECT_TRUE(shadow->activeSelf()) << "the blinking goes on after the duel";
  EXPECT_EQ(shadow->transform().localScale(), engine::Vector3::one);
}

}  // namespace
