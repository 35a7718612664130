/*
 * Feeds hand-made SDL events through the translator and reads the outcome from Input, as game code
 * would. Translate queues what it recognises and returns whether the event was input at all; the
 * state becomes visible when StepFrames runs a frame. Presses, releases and touch phases are
 * therefore checked frame by frame, and positions are checked in drawable pixels with y pointing
 * up. The last test follows a click all the way to overlapping UI buttons.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/input/Input.h"
#include "engine/media/Screen.h"
#include "engine/render/InputTranslator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"

#include <SDL.h>

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vector2;

SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// Only the scancode is filled in, since the mapping goes by a key's place on the keyboard and not
// by its letter.
SDL_Event KeyEvent(bool down, SDL_Scancode scancode, bool repeat = false) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.scancode = scancode;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's window
// points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// A window of 100 x 200 points drawn at twice the pixels, as on a high-DPI display.
class InputTranslatorTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    // The screen size has to match the drawable size given to the translator, or clicks and UI
    // would use different coordinates.
    engine::Screen::SetResolution(200, 400);
    _input.SetSurface({100, 200}, {200, 400});
  }
  // Also asserts that the event counts as input; tests that expect a refusal call Translate
  // directly.
  void Feed(const SDL_Event& event) { EXPECT_TRUE(_input.Translate(event)); }

  engine::InputTranslator _input;
};

TEST_F(InputTranslatorTest, MouseButtonGoesDownHeldAndUpOnSuccessiveFrames) {
  Feed(MouseButton(true, 25, 50));
  StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // Window points become drawable pixels with y up from the bottom.
  EXPECT_EQ(Input::mousePosition(), Vector2(50.0f, 300.0f));

  Feed(MouseMotion(30, 60));
  StepFrames(1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // (30, 60) doubles to (60, 120), and y is flipped: 400 - 120 = 280.
  EXPECT_EQ(Input::mousePosition(), Vector2(60.0f, 280.0f));

  Feed(MouseButton(false, 30, 60));
  StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The release shows for a single frame, so one more step must clear it.
  StepFrames(1);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTranslatorTest, RightButtonIsButtonOneAndOtherButtonsAreNotInput) {
  Feed(MouseButton(true, 10, 10, SDL_BUTTON_RIGHT));
  // Goes round Feed, because an extra mouse button must be turned down.
  EXPECT_FALSE(_input.Translate(MouseButton(true, 10, 10, SDL_BUTTON_X1)));
  StepFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTranslatorTest, KeysMapByPosition) {
  const struct {
    SDL_Scancode scancode;
    Key key;
  } cases[] = {{SDL_SCANCODE_UP, Key::Up},       {SDL_SCANCODE_W, Key::Up},       {SDL_SCANCODE_DOWN, Key::Down},
               {SDL_SCANCODE_S, Key::Down},      {SDL_SCANCODE_LEFT, Key::Left},  {SDL_SCANCODE_A, Key::Left},
               {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_D, Key::Right},    {SDL_SCANCODE_ESCAPE, Key::Escape},
               {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Enter},
               {SDL_SCANCODE_LSHIFT, Key::Shift}, {SDL_SCANCODE_E, Key::E},  {SDL_SCANCODE_Q, Key::Q},
               {SDL_SCANCODE_F1, Key::F1}};
  // Several scancodes may share a key: the arrows and WASD give the same directions, and the
  // Android back button acts as Escape.
  for (const auto& c : cases) EXPECT_EQ(engine::InputTranslator::MapKey(c.scancode), c.key) << c.scancode;
  EXPECT_EQ(engine::InputTranslator::MapKey(SDL_SCANCODE_Z), std::nullopt);
}

TEST_F(InputTranslatorTest, WasdFeedTheVirtualStickAndRepeatsDoNotRetrigger) {
  Feed(KeyEvent(true, SDL_SCANCODE_W));
  Feed(KeyEvent(true, SDL_SCANCODE_D));
  StepFrames(1);
  const Vector2 stick = Input::virtualStick();
  // Up and right together would give (1, 1); the stick is scaled back to length 1, so each axis is
  // 1/√2, about 0.7071.
  EXPECT_NEAR(stick.x, 0.7071f, 1e-4f);
  EXPECT_NEAR(stick.y, 0.7071f, 1e-4f);

  // The repeat is still accepted as input, but the key is already held, so no new press is
  // reported.
  Feed(KeyEvent(true, SDL_SCANCODE_W, true));
  StepFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(Key::Up));
  EXPECT_TRUE(Input::GetKey(Key::Up));

  Feed(KeyEvent(false, SDL_SCANCODE_W));
  Feed(KeyEvent(true, SDL_SCANCODE_ESCAPE));
  StepFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(Key::Up));
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  // A key reads as held in the frame it comes up, so the stick turns one frame later.
  StepFrames(1);
  // With W released only D remains, and the stick returns to full length along x.
  EXPECT_EQ(Input::virtualStick(), Vector2(1.0f, 0.0f));
}

TEST_F(InputTranslatorTest, FingersBecomeTouchesWithSmallReusedIds) {
  Feed(Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f));
  Feed(Finger(SDL_FINGERDOWN, 9002, 0.5f, 0.5f));
  StepFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  // SDL's finger ids can be any number; the game sees the lowest free one, starting from 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // 0.25 * 200 = 50 across, and 400 - 0.25 * 400 = 300 up.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50.0f, 300.0f));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

  Feed(Finger(SDL_FINGERMOTION, 7001, 0.3f, 0.25f));
  StepFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The finger moved 0.05 of the width: 0.05 * 200 = 10 pixels.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10.0f, 0.0f));
  // A finger without an event this frame is still listed, as stationary.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

  Feed(Finger(SDL_FINGERUP, 7001, 0.3f, 0.25f));
  StepFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // A motion of a finger that already lifted is not input.
  EXPECT_FALSE(_input.Translate(Finger(SDL_FINGERMOTION, 7001, 0.1f, 0.1f)));

  // The freed id goes to the next finger down.
  Feed(Finger(SDL_FINGERDOWN, 5003, 0.1f, 0.9f));
  StepFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  // Index and id differ here: the new finger comes second in the list, after the one still down,
  // yet takes the freed id 0.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(20.0f, 40.0f));
}

TEST_F(InputTranslatorTest, ClickOnOverlappedButtonsReachesTheTopOne) {
  engine::GameObject& canvasObject = engine::CreateUIObject("Canvas", nullptr);
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  // The reference size equals the screen size, so one canvas unit is one pixel and the positions
  // below can be compared with clicks directly.
  canvas.referenceResolution = {200.0f, 400.0f};
  auto addButton = [&](const char* name, Vector2 position) -> engine::Button& {
    engine::GameObject& object = engine::CreateUIObject(name, &canvasObject.transform());
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    // With anchors and pivot at the lower left, the position is the button's lower left corner
    // measured from the canvas corner.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({100.0f, 100.0f});
    object.AddComponent<engine::Image>();
    return object.AddComponent<engine::Button>();
  };
  engine::Button& below = addButton("Below", {20.0f, 200.0f});
  // Added later, so it lies on top. The buttons cover x 20 to 120, y 200 to 300 and x 60 to 160, y
  // 240 to 340, sharing x 60 to 120, y 240 to 300.
  engine::Button& above = addButton("Above", {60.0f, 240.0f});
  int belowClicks = 0;
  int aboveClicks = 0;
  const engine::Subscription first = below.onClick.Subscribe([&] { ++belowClicks; });
  const engine::Subscription second = above.onClick.Subscribe([&] { ++aboveClicks; });
  StepFrames(1);

  // Window point (50, 70) is screen pixel (100, 260): inside both buttons.
  Feed(MouseMotion(50, 70));
  Feed(MouseButton(true, 50, 70));
  StepFrames(1);
  // The release goes into a later frame than the press, so the button sees both halves of the
  // click.
  Feed(MouseButton(false, 50, 70));
  StepFrames(1);
  EXPECT_EQ(aboveClicks, 1);
  EXPECT_EQ(belowClicks, 0);

  // Where only the lower one lies, it takes the click.
  Feed(MouseMotion(15, 95));
  // Window point (15, 95) is pixel (30, 210): within the lower button, but left of the upper one,
  // which starts at x 60.
  Feed(MouseButton(true, 15, 95));
  StepFrames(1);
  Feed(MouseButton(false, 15, 95));
  StepFrames(1);
  EXPECT_EQ(belowClicks, 1);
  EXPECT_EQ(aboveClicks, 1);
}

}  // namespace
