/*
 * Checks a button that fills while held, reports completion once and drains when let go early. The
 * fixture subscribes to its three events and records the fill values and the numbers of finishes
 * and clicks. The tests press, step time and compare those records with the button's own state.
 */
#include "engine/core/GameObject.h"
#include "support/RuntimeFixture.h"
#include "ui/HoldButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class HoldButtonTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    button = &engine::CreateGameObject("Hold").AddComponent<game::HoldButton>();
    fill = button->_onUpdateValue.Subscribe([this](float f) { fills.push_back(f); });
    finish = button->_onFinish.Subscribe([this] { ++finished; });
    click = button->_onClick.Subscribe([this] { ++clicks; });
  }
  game::HoldButton* button = nullptr;
  std::vector<float> fills;
  int finished = 0;
  int clicks = 0;
  engine::Subscription fill;
  engine::Subscription finish;
  engine::Subscription click;
};

TEST_F(HoldButtonTest, HoldingForTheHoldTimeFinishesOnceAndEmptiesTheFill) {
  button->Press();
  StepSeconds(2.9, 0.1);
  EXPECT_EQ(finished, 0);
  // The reported fill is a fraction of the 3 second hold.
  EXPECT_NEAR(fills.back(), 2.9f / 3.0f, 0.02f);
  StepSeconds(0.2, 0.1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(fills.back(), 0.0f);
  EXPECT_FALSE(button->PointerHolding());
  StepSeconds(1.0, 0.1);
  EXPECT_EQ(finished, 1);
  // Release is not called in this test, so the one click comes from Press.
  EXPECT_EQ(clicks, 1);
}

TEST_F(HoldButtonTest, LettingGoEarlyDrainsAFullFillInOneSecond) {
  button->Press();
  StepSeconds(1.5, 0.1);
  button->Release();
  StepSeconds(0.25, 0.05);
  // Value counts seconds: 1.5 held less 0.25 * 3 drained leaves 0.75.
  EXPECT_NEAR(button->Value(), 0.75f, 0.06f);  // drains at the hold time per second
  StepSeconds(0.5, 0.05);
  EXPECT_EQ(button->Value(), 0.0f);
  EXPECT_EQ(finished, 0);
}

TEST_F(HoldButtonTest, ANonInteractableButtonNeitherClicksNorFillsAndTurningItOffEmptiesIt) {
  button->Press();
  StepSeconds(1.0, 0.1);
  button->SetInteractable(false);
  EXPECT_EQ(button->Value(), 0.0f);
  EXPECT_EQ(fills.back(), 0.0f);
  button->Release();
  button->Press();
  StepSeconds(4.0, 0.1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(finished, 0);
}

}  // namespace
