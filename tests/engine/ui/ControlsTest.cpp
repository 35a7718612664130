/*
 * Checks how the basic controls answer to values set from code and to taps. Each scene test builds
 * a control under the test canvas, subscribes once the set-up is done so that only later changes
 * are recorded, then drives the control and compares its state, geometry and raised events. The
 * helpers for clamping, filling and aspect fitting are checked on plain numbers without a scene.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Rect;
using engine::Vector2;

TEST(SliderValueTest, ClampsAndRoundsHalvesToEven) {
  struct Case {
    float value, min, max;
    bool whole;
    float expected;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The last two rows swap the
  // limits: 0.5 still lies inside 5..0, and -1 stops at 0.
  const Case cases[] = {
      {0.4f, 0, 1, false, 0.4f}, {-3, 0, 1, false, 0},   {7, 0, 5, false, 5},    {2.5f, 0, 10, true, 2},
      {3.5f, 0, 10, true, 4},    {3.49f, 0, 10, true, 3}, {12.7f, 0, 10, true, 10}, {0.5f, 5, 0, false, 0.5f},
      {-1, 5, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " in " << c.min << ".." << c.max << (c.whole ? " whole" : ""));
    EXPECT_FLOAT_EQ(engine::ClampSliderValue(c.value, c.min, c.max, c.whole), c.expected);
  }
}

class ControlsTest : public test::UiTest {};

TEST_F(ControlsTest, SliderRaisesOnlyRealChangesAndFollowsThePointer) {
  engine::GameObject& object = Box("Slider", canvasRect(), Rect(100, 100, 400, 50));
  object.AddComponent<engine::Image>();
  auto& fill = Rt(engine::CreateUIObject("Fill", &Rt(object)));
  // With no size of its own the fill spans just what its anchors give it, so its world rectangle
  // shows the slider's share of the track.
  fill.SetSizeDelta(Vector2::zero);
  auto& slider = object.AddComponent<engine::Slider>();
  slider.fillRect = fill;
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  auto subscription = slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });

  slider.SetValue(3.4f);
  slider.SetValue(3.2f);  // rounds to the same value: no event
  // Leaves 8 in place without an event, so the 5 recorded next comes from the lowered maximum.
  slider.SetValueWithoutNotify(8);
  slider.SetMaxValue(5);  // re-clamps the value
  EXPECT_EQ(values, (std::vector<float>{3, 5}));
  EXPECT_EQ(fill.worldRect(), Rect(100, 100, 400, 50));

  // Pressing at 30 % of the track and dragging to 62 % lands on whole numbers.
  Tap({220, 125});
  // (220 - 100) / 400 is 0.3 of the range 0..5, or 1.5, which rounds to 2; the fill is then 2/5 of
  // 400 = 160 wide.
  EXPECT_FLOAT_EQ(slider.value(), 2);
  EXPECT_EQ(fill.worldRect(), Rect(100, 100, 160, 50));
  Press({220, 125});
  Press({348, 125});
  Release({348, 125});
  // (348 - 100) / 400 is 0.62 of the range, or 3.1, which rounds to 3.
  EXPECT_FLOAT_EQ(slider.value(), 3);

  slider.interactable = false;
  Tap({500 - 1, 125});
  EXPECT_FLOAT_EQ(slider.value(), 3);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
  auto& group = canvasRect().gameObject().AddComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& object = Box("Toggle", canvasRect(), Rect(100.0f * static_cast<float>(i), 0, 100, 100));
    object.AddComponent<engine::Image>();
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetIsOnWithoutNotify(i == 0);
    toggle.SetGroup(&group);
    toggles.push_back(&toggle);
  }
  std::vector<bool> firstChanges;
  auto subscription = toggles[0]->onValueChanged.Subscribe([&](bool on) { firstChanges.push_back(on); });

  // x = 250 lies in the third toggle, which spans 200 to 300. Turning it on makes the group turn
  // the first one off, with a single event.
  Tap({250, 50});
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(firstChanges, (std::vector<bool>{false}));

  Tap({250, 50});  // the one that is on cannot be switched off
  EXPECT_TRUE(toggles[2]->isOn());
  group.allowSwitchOff = true;
  Tap({250, 50});
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, DropdownOpensAListAndPicksAnOption) {
  engine::GameObject& object = Box("Language", canvasRect(), Rect(100, 1000, 300, 80));
  object.AddComponent<engine::Image>();
  auto& caption = engine::CreateUIObject("Caption", &Rt(object)).AddComponent<engine::Text>();
  auto& dropdown = object.AddComponent<engine::Dropdown>();
  dropdown.options = {{"English", ""}, {"Deutsch", ""}, {"Español", ""}};
  dropdown.captionText = caption;
  dropdown.RefreshShownValue();
  std::vector<int> picked;
  auto subscription = dropdown.onValueChanged.Subscribe([&](int v) { picked.push_back(v); });

  Tap({200, 1040});
  ASSERT_TRUE(dropdown.isExpanded());
  // The first row spans 920 to 1000 and the second 840 to 920, so y = 880 picks index 1.
  Tap({200, 1000 - 80 - 40});  // the middle of the second row below the control
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(picked, (std::vector<int>{1}));
  EXPECT_EQ(caption.text(), "Deutsch");

  Tap({200, 1040});
  Tap({900, 100});  // outside the list: closes without a change
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(picked.size(), 1u);
  // An index past the end is clamped to the last of the three options.
  dropdown.SetValue(7);
  EXPECT_EQ(dropdown.value(), 2);
}

TEST(ImageFillTest, HorizontalAndVerticalFillsCutFromTheirOrigin) {
  const Rect rect(10, 20, 200, 100);
  using engine::FillMethod;
  EXPECT_EQ(engine::FilledRect(rect, FillMethod::Horizontal, 0, 0.25f), Rect(10, 20, 50, 100));
  // Origin 1 fills from the right: a quarter of 200 is 50, so x starts at 10 + 200 - 50 = 160.
  EXPECT_EQ(engine::FilledRect(rect, FillMethod::Horizontal, 1, 0.25f), Rect(160, 20, 50, 100));
  EXPECT_EQ(engine::FilledRect(rect, FillMethod::Vertical, 1, 0.5f), Rect(10, 70, 200, 50));
  EXPECT_EQ(engine::FilledRect(rect, FillMethod::Vertical, 0, 2.0f), rect);
  // The largest square in 200 x 100 is 100 wide; centring it moves x to 10 + 50 = 60.
  EXPECT_EQ(engine::FitAspect(rect, 1.0f), Rect(60, 20, 100, 100));

  engine::Image image;
  image.SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
}

}  // namespace
