/*
 * Checks that a press of the key, the mouse or a finger becomes the right number of taps. Input is
 * fed by hand and takes effect when the next frame is stepped, where the button raises its tap
 * event and the fixture counts it. While a pause request is held, presses give no tap.
 */
#include "dive/QTETapButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseRequest.h"
#include "engine/input/Input.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Input;

class QTETapButtonTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    tap = &engine::CreateGameObject("Tap").AddComponent<game::QTETapButton>();
    // The subscription is kept in the fixture so that counting lasts for the whole test.
    _sub = tap->_onTap.Subscribe([this] { ++taps; });
    StepFrames(1);
  }

  game::QTETapButton* tap = nullptr;
  int taps = 0;

 private:
  engine::Subscription _sub;
};

engine::Touch Finger(int id, engine::TouchPhase phase) {
  engine::Touch touch;
  touch.fingerId = id;
  touch.position = {300.0f, 400.0f};
  touch.phase = phase;
  return touch;
}

TEST_F(QTETapButtonTest, EachNewPressIsOneTapWhereverItLands) {
  struct Case {
    const char* name;
    std::function<void()> press;
    int taps;
  };
  const Case cases[] = {
      {"Space", [] { Input::FeedKey(engine::Key::Space, true); }, 1},
      {"the mouse button", [] { Input::FeedMouseButton(0, true); }, 1},
      {"two fingers at once", [] {
         Input::FeedTouch(Finger(0, engine::TouchPhase::Began));
         Input::FeedTouch(Finger(1, engine::TouchPhase::Began));
       }, 2},
      // A touch screen reports the finger as a mouse press too: it counts once.
      {"a finger and its mouse press", [] {
         Input::FeedTouch(Finger(0, engine::TouchPhase::Began));
         Input::FeedMouseButton(0, true);
       }, 1},
      {"a finger held still", [] { Input::FeedTouch(Finger(0, engine::TouchPhase::Stationary)); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    taps = 0;
    c.press();
    StepFrames(1);
    EXPECT_EQ(taps, c.taps);
    // The key and the mouse button are let go so that the next case can press them anew; letting
    // go must not count as a tap.
    Input::FeedKey(engine::Key::Space, false);
    Input::FeedMouseButton(0, false);
    StepFrames(2);
    EXPECT_EQ(taps, c.taps) << "holding is no new tap";
  }
}

TEST_F(QTETapButtonTest, PressesOnABlockingScreenAreNoTaps) {
  engine::PauseRequest pause = engine::PauseRequest::Take("end screen");
  Input::FeedMouseButton(0, true);
  StepFrames(1);
  Input::FeedMouseButton(0, false);
  StepFrames(1);
  EXPECT_EQ(taps, 0);
  // The press made during the pause is dropped, not saved up: after the release, the new Space
  // press brings the count to exactly 1.
  pause.Release();
  Input::FeedKey(engine::Key::Space, true);
  StepFrames(1);
  EXPECT_EQ(taps, 1);
}

}  // namespace
