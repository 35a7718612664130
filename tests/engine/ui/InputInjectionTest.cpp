/*
 * Checks that injected mouse, finger and key input reaches behaviours in a scene as ordinary
 * events and key states. Small behaviours record what they receive, and the tests compare the
 * record with the expected order. The pointer test runs once with a mouse and once with a finger,
 * while the others use the fixture's own injector. A click that cannot reach its named element
 * must throw, so that a broken scene does not pass unnoticed.
 */
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using test::InputInjector;

// A draggable card that writes the pointer events it takes.
class Card : public engine::Behaviour,
             public engine::IPointerClickHandler,
             public engine::IBeginDragHandler,
             public engine::IDragHandler,
             public engine::IEndDragHandler {
 public:
  std::vector<std::string> events;
  engine::Vector2 dragged;
  void OnPointerClick(const engine::PointerEventData&) override { events.push_back("click"); }
  void OnBeginDrag(const engine::PointerEventData&) override { events.push_back("begin drag"); }
  // Adds up the movement instead of logging each call, so the check does not depend on how many
  // steps the drag is made of.
  void OnDrag(const engine::PointerEventData& data) override { dragged = dragged + data.delta; }
  void OnEndDrag(const engine::PointerEventData&) override { events.push_back("end drag"); }
};

// Reads the keys the way game code does, once per frame.
class KeyReader : public engine::Behaviour {
 public:
  // One mark per state: v when the key goes down, _ while it is held, ^ when it goes up. Marks
  // from the same frame keep this order.
  std::string seen;
  void Update() override {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) seen += 'v';
    if (engine::Input::GetKey(engine::Key::Escape)) seen += '_';
    if (engine::Input::GetKeyUp(engine::Key::Escape)) seen += '^';
  }
};

class InputInjectionTest : public test::SceneFixture {
 protected:
  Card& MakeCard() {
    engine::GameObject& object = engine::CreateUIObject("Card", &Canvas());
    static_cast<engine::RectTransform&>(object.transform()).SetSizeDelta({400.0f, 400.0f});
    object.AddComponent<engine::Image>();
    return object.AddComponent<Card>();
  }
};

class PointerInjectionTest : public InputInjectionTest, public ::testing::WithParamInterface<InputInjector::Pointer> {};

TEST_P(PointerInjectionTest, ClicksAndDragsReachTheElementAsAPlayersWould) {
  InputInjector player(GetParam());
  Card& card = MakeCard();
  player.Click("Canvas/Card");
  const engine::Vector2 centre = InputInjector::CenterOf("Canvas/Card");
  // The end point is 150 and 60 units from the centre, inside the card's half size of 200, so the
  // release lands on the card again.
  player.Drag(centre, centre + engine::Vector2(150.0f, -60.0f));

  // The drag ends over the element it began on, which takes both: that is a click too.
  EXPECT_EQ(card.events, (std::vector<std::string>{"click", "begin drag", "click", "end drag"}));
  EXPECT_FLOAT_EQ(card.dragged.x, 150.0f);
  EXPECT_FLOAT_EQ(card.dragged.y, -60.0f);
}

INSTANTIATE_TEST_SUITE_P(Pointers, PointerInjectionTest,
                         ::testing::Values(InputInjector::Pointer::Mouse, InputInjector::Pointer::Finger),
                         [](const ::testing::TestParamInfo<InputInjector::Pointer>& param) {
                           // Names the runs in the test report in place of the default index.
                           return param.param == InputInjector::Pointer::Mouse ? "Mouse" : "Finger";
                         });

TEST_F(InputInjectionTest, AClickOnAMissingHiddenOrCoveredElementFailsLoudly) {
  MakeCard();
  EXPECT_THROW(input().Click("Canvas/Nothing"), std::runtime_error);
  engine::GameObject& cover = engine::CreateUIObject("Cover", &Canvas());
  // Larger than the card and created after it, so the cover takes the hit meant for the card.
  static_cast<engine::RectTransform&>(cover.transform()).SetSizeDelta({1000.0f, 1000.0f});
  cover.AddComponent<engine::Image>();
  EXPECT_THROW(input().Click("Canvas/Card"), std::runtime_error);
  Find("Canvas/Card")->SetActive(false);
  EXPECT_THROW(input().Click("Canvas/Card"), std::runtime_error);
}

TEST_F(InputInjectionTest, AKeyPressIsDownForOneFrameThenUp) {
  KeyReader& reader = engine::CreateGameObject("Reader").AddComponent<KeyReader>();
  StepFrames(1);
  input().KeyPress(engine::Key::Escape);
  StepFrames(1);
  // One Update adds at most one '_', so the key was seen held in two frames, after one press and
  // before one release.
  EXPECT_EQ(reader.seen, "v__^");
}

}  // namespace
