/*
 * Checks what is drawn over the cook while dishes are made, and how the cook's hands and sounds
 * behave. The first test drives a real cook through the bar fixture and reads the slots back after
 * each step; drawing happens through Render, called directly or from the cook's two dish events.
 * The second test needs no bar: it wires a CookAnimations by hand, then calls its start and stop
 * methods and inspects rig, hand targets and audio source.
 */
#include "bar/CookAnimations.h"
#include "bar/CookDishViewer.h"

#include "bar/BarFixture.h"
#include "bar/Cook.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class CookDishViewerTest : public test::BarTest {
 protected:
  /// Three slots over the cook, each an icon and a timer bar.
  game::CookDishViewer& MakeViewer(game::Cook& cook) {
    // Built inactive and switched on last, so the viewer first becomes active with its cook and
    // slots in place. Only _displayers is filled here; the _icons and _timers that Read indexes
    // must come from the viewer itself.
    engine::GameObject& object = engine::CreateGameObject("Dishes");
    object.SetActive(false);
    auto& viewer = object.AddComponent<game::CookDishViewer>();
    viewer._cook = &cook;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& slot = engine::CreateGameObject("Slot" + std::to_string(i), &object.transform());
      engine::CreateGameObject("Icon", &slot.transform()).AddComponent<engine::SpriteRenderer>();
      engine::CreateGameObject("Timer", &slot.transform());
      viewer._displayers.emplace_back(slot);
    }
    object.SetActive(true);
    return viewer;
  }

  struct Slot {
    bool shown;
    std::string icon;
    float fill;
  };
  // The fill is the x scale of the timer bar: 1 for a dish not yet begun, 0 for a finished one.
  static Slot Read(const game::CookDishViewer& viewer, std::size_t i) {
    return {viewer._displayers[i]->activeSelf(), viewer._icons[i]->sprite, viewer._timers[i]->localScale().x};
  }
};

TEST_F(CookDishViewerTest, SlotsShowTheFinishedDishesThenTheOrdersWithTheCookingOneRunningDown) {
  tunaRoll->_cookingTime = 2.0f;
  sashimi->_cookingTime = 4.0f;
  Bar bar = MakeBar();
  game::CookDishViewer& viewer = MakeViewer(*bar.cook);
  const auto redraw = [&viewer] { viewer.Render(); };
  auto cooked = bar.cook->_events._onCooked.Subscribe([&](const game::Dish&) { redraw(); });
  auto started = bar.cook->_events._onDishCookStarted.Subscribe([&](const game::Dish&) { redraw(); });
  StepFrames(1);
  EXPECT_FALSE(Read(viewer, 0).shown) << "nothing ordered, nothing shown";

  bar.cook->AddOrder(*sashimi);
  // One of four seconds is gone, so the bar must shrink to 1 - 1/4 = 0.75 without another redraw.
  // The tolerance of 0.02 allows 0.08 s of frame error.
  StepSeconds(1.0);
  Slot cooking = Read(viewer, 0);
  EXPECT_TRUE(cooking.shown);
  EXPECT_EQ(cooking.icon, sashimi->Icon());
  EXPECT_NEAR(cooking.fill, 0.75f, 0.02f) << "a quarter of the cooking time gone";
  viewer.Render();
  EXPECT_NEAR(Read(viewer, 0).fill, 1.0f - bar.cook->Timer() / 4.0f, 1e-4f) << "a redraw picks up where the timer is";
  EXPECT_FALSE(Read(viewer, 1).shown);

  // One finished dish and two orders behind it.
  bar.cook->AddOrder(*tunaRoll);
  bar.cook->AddOrder(*riceBall);
  viewer.Render();
  // 1.0 + 3.2 = 4.2 s passes the sashimi's four seconds. Nobody picks it up, so the two orders
  // behind it stay unstarted with full bars.
  StepSeconds(3.2);
  const Slot expected[] = {{true, sashimi->Icon(), 0.0f}, {true, tunaRoll->Icon(), 1.0f}, {true, riceBall->Icon(), 1.0f}};
  for (std::size_t i = 0; i < 3; ++i) {
    const Slot slot = Read(viewer, i);
    EXPECT_EQ(slot.shown, expected[i].shown) << i;
    EXPECT_EQ(slot.icon, expected[i].icon) << i;
    EXPECT_FLOAT_EQ(slot.fill, expected[i].fill) << i;
  }

  // ClearCooked has to drop the waiting orders along with the finished dish, or slots 1 and 2
  // would still show.
  bar.cook->ClearCooked();
  viewer.Render();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Read(viewer, i).shown) << i;
}

TEST_F(CookDishViewerTest, TheCookWorksWhileCookingAndRestsWhenIdle) {
  engine::GameObject& object = engine::CreateGameObject("Cook");
  object.SetActive(false);
  auto& hands = object.AddComponent<game::CookAnimations>();
  hands._rig = &object.AddComponent<engine::Rig>();
  engine::Transform& right = engine::CreateGameObject("Right", &object.transform()).transform();
  engine::Transform& left = engine::CreateGameObject("Left", &object.transform()).transform();
  right.SetLocalPosition({0.4f, 0.0f, 0.0f});
  left.SetLocalPosition({-0.4f, 0.0f, 0.0f});
  hands._rightTarget = &right;
  hands._leftTarget = &left;
  hands._source = &object.AddComponent<engine::AudioSource>();
  hands._source->playOnAwake = false;
  hands._onReadySource = hands._source;
  hands._cookingSound = engine::AudioClip("chop", 0.5f);
  hands._onReadySound = engine::AudioClip("bell", 0.8f);
  object.SetActive(true);
  StepFrames(1);
  EXPECT_EQ(hands._rig->weight(), 0.0f) << "idle from the start";

  hands.StartCooking();
  hands.StartCookingSounds();
  EXPECT_EQ(hands._rig->weight(), 1.0f);
  StepSeconds(0.2);
  EXPECT_NEAR(right.localPosition().y, 0.3f, 0.02f) << "the first chop is up";
  EXPECT_TRUE(hands._source->isClipPlaying());
  EXPECT_TRUE(hands._source->loop);
  StepSeconds(30.0);
  float highest = 0.0f;
  // Where the swing stands after 30 s is not known, so the peak of 50 samples over five seconds is
  // taken instead of a single reading.
  for (int i = 0; i < 50; ++i) {
    StepSeconds(0.1);
    highest = std::max(highest, right.localPosition().y);
  }
  EXPECT_GT(highest, 0.25f) << "the work goes on for ever";

  hands.PlayerIdle();
  hands.StopCookingSounds();
  // The bell comes after the loop has stopped and shares its source: it must sound as a separate
  // voice and leave isClipPlaying false.
  hands.OnReady();
  EXPECT_EQ(hands._rig->weight(), 0.0f);
  EXPECT_EQ(right.localPosition(), (engine::Vector3{0.4f, 0.0f, 0.0f}));
  EXPECT_EQ(left.localPosition(), (engine::Vector3{-0.4f, 0.0f, 0.0f}));
  EXPECT_FALSE(hands._source->isClipPlaying());
  ASSERT_EQ(hands._source->voices().size(), 1u);
  EXPECT_EQ(hands._source->voices()[0].clip, engine::AudioClip("bell", 0.8f));
}

}  // namespace
