/*
 * Feeds mouse and key input to an on-screen stick and checks the vectors and releases it reports.
 * The fixture's two listeners record each move and count each release; a test feeds input, steps a
 * frame and reads those records. One test covers where a touch may begin, the other covers keys
 * that steer through the same stick.
 */
#include "dive/BetterTouch.h"
#include "dive/DiveKeyboard.h"
#include "dive/JoystickControls.h"
#include "engine/input/Input.h"
#include "engine/core/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Input;
using engine::Vector2;

class JoystickControlsTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    engine::CreateGameObject("Touch").AddComponent<game::BetterTouch>();
    engine::GameObject& base = engine::CreateGameObject("Joystick");
    // Held inactive until both flags are set, so the component becomes active with them already in
    // place.
    base.SetActive(false);
    base.transform().SetPosition({300.0f, 300.0f, 0.0f});
    joystick = &base.AddComponent<game::JoystickControls>();
    joystick->_fixedUpdate = false;
    joystick->_fixed = true;
    base.SetActive(true);
    move = joystick->AddOnMoveListener([this](Vector2 v) { moves.push_back(v); });
    end = joystick->_events._onTouchEnd.Subscribe([this](Vector2) { ++ends; });
    StepFrames(1);
  }
  void Mouse(Vector2 at, bool down) {
    Input::FeedMousePosition(at);
    Input::FeedMouseButton(0, down);
    StepFrames(1);
  }
  game::JoystickControls* joystick = nullptr;
  std::vector<Vector2> moves;
  int ends = 0;
  engine::Subscription move;
  engine::Subscription end;
};

TEST_F(JoystickControlsTest, ATouchDownOutsideTheRadiusIsIgnoredUntilTheNextTouchDown) {
  Mouse({600.0f, 300.0f}, true);
  Mouse({350.0f, 300.0f}, true);  // dragged into range, but it began outside
  EXPECT_TRUE(moves.empty());
  Mouse({350.0f, 300.0f}, false);
  Mouse({350.0f, 300.0f}, true);
  Mouse({420.0f, 260.0f}, true);
  ASSERT_FALSE(moves.empty());
  // 420 - 300 = 120 and 260 - 300 = -40. Measured from the press at 350 it would have been (70,
  // -40).
  EXPECT_EQ(moves.back(), (Vector2{120.0f, -40.0f}));  // measured from the base
  Mouse({420.0f, 260.0f}, false);
  EXPECT_EQ(ends, 1);
}

TEST_F(JoystickControlsTest, KeysSteerThroughTheJoystickWithDiagonalsAsLongAsStraightLines) {
  engine::GameObject& object = engine::CreateGameObject("Keys");
  auto& keys = object.AddComponent<game::DiveKeyboard>();
  keys._joystick = joystick;
  keys._stickLength = 100.0f;
  for (const bool diagonal : {false, true}) {
    Input::FeedKey(engine::Key::Up, true);
    // Up stays held through both passes, while Right goes down only in the second, which turns the
    // straight line into the diagonal.
    Input::FeedKey(engine::Key::Right, diagonal);
    StepFrames(1);
    ASSERT_FALSE(moves.empty());
    EXPECT_NEAR(moves.back().magnitude(), 100.0f, 1e-3f) << diagonal;
    // A diagonal of length 100 has 100 / √2 = 70.71 on each axis.
    EXPECT_NEAR(moves.back().x, diagonal ? 70.71f : 0.0f, 0.01f);
  }
  Input::FeedKey(engine::Key::Up, false);
  Input::FeedKey(engine::Key::Right, false);
  StepFrames(2);  // a key reads as held in the frame it comes up
  EXPECT_EQ(ends, 1);  // letting go of the keys lets go of the stick
}

}  // namespace
