/*
 * Drives the player with simulated keys and mouse and checks where it walks and what it picks up.
 * Input events are fed by hand and take effect as frames are stepped, so each press needs at least
 * one frame before its release. The movement's speeds are set here, which makes the expected
 * distances simple sums.
 */
#include "bar/BarPlayerInput.h"

#include "bar/BarFixture.h"
#include "bar/BarPlayerMovement.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::Key;

class BarPlayerInputTest : public test::BarTest {
 protected:
  /// The bar with a walking player at x 0 and a camera looking along the counter.
  Bar MakeWalkingBar() {
    Bar bar = MakeBar();
    _movement = &bar.player->gameObject().AddComponent<game::BarPlayerMovement>();
    _movement->_speed = 3.0f;
    _movement->_turboModifier = 2.0f;
    auto& input = bar.player->gameObject().AddComponent<game::BarPlayerInput>();
    input._movement = _movement;
    input._interaction = bar.player;
    engine::GameObject& camera = engine::CreateGameObject("Camera");
    // The tag is what lets Camera::main find this camera; the click test needs it to turn a world
    // point into a screen point.
    camera.tag = engine::Camera::kMainCameraTag;
    camera.transform().SetPosition({0.0f, 2.0f, -10.0f});
    camera.AddComponent<engine::Camera>();
    return bar;
  }
  void Hold(Key key, double seconds) {
    Input::FeedKey(key, true);
    StepSeconds(seconds);
    Input::FeedKey(key, false);
    // Gives the release time to reach the movement before the position is read.
    StepFrames(2);
  }
  float X(const Bar& bar) const { return bar.player->transform().position().x; }

  game::BarPlayerMovement* _movement = nullptr;
};

TEST_F(BarPlayerInputTest, TheKeysWalkSprintAndUseWhatStandsInFront) {
  Bar bar = MakeWalkingBar();
  Hold(Key::Left, 1.0);
  EXPECT_NEAR(X(bar), -3.0f, 0.1f);
  StepSeconds(1.0);
  EXPECT_NEAR(X(bar), -3.0f, 0.1f) << "letting go stops";
  Input::FeedKey(Key::Shift, true);
  // Sprinting covers 6 units per second, so half a second from −3 would end at −6; the walkway
  // stops it at −5.
  Hold(Key::Left, 0.5);
  Input::FeedKey(Key::Shift, false);
  EXPECT_NEAR(X(bar), -5.0f, 0.15f) << "twice as fast while sprinting, to the walkway's end";

  bar.cook->AddOrder(*miso);
  StepSeconds(3.1);
  Input::FeedKey(Key::E, true);
  StepFrames(1);
  Input::FeedKey(Key::E, false);
  StepFrames(1);
  EXPECT_EQ(bar.player->CurrentDish(), miso);
}

TEST_F(BarPlayerInputTest, AClickWalksToTheSpotAndUsesWhatIsThere) {
  Bar bar = MakeWalkingBar();
  bar.cook->AddOrder(*miso);
  StepSeconds(3.1);
  // The mouse is fed in screen coordinates, so the cook's spot is projected through the camera
  // first.
  const engine::Vector3 spot = engine::Camera::main()->WorldToScreenPoint({-5.0f, 0.0f, 0.0f});
  Input::FeedMousePosition({spot.x, spot.y});
  Input::FeedMouseButton(0, true);
  StepFrames(1);
  Input::FeedMouseButton(0, false);
  // The cook is 5 units away at 3 units per second, about 1.7 s of walking: not there after 1 s,
  // arrived after 2 s.
  StepSeconds(1.0);
  EXPECT_EQ(bar.player->CurrentDish(), nullptr) << "still on the way";
  StepSeconds(1.0);
  EXPECT_NEAR(X(bar), -5.0f, 0.15f);
  EXPECT_EQ(bar.player->CurrentDish(), miso);
  EXPECT_EQ(_movement->Velocity(), 0.0f);
}

}  // namespace
