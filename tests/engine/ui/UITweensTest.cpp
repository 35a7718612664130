/*
 * Runs the UI tween shortcuts side by side on one panel, checks their values halfway, then
 * destroys the panel while some are still unfinished. The shortcuts take only a target value and a
 * duration, so each tween starts from the element's current value.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"
#include "UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector2;

class UITweensTest : public test::UiTest {};

TEST_F(UITweensTest, ShortcutsDriveTheElementsAndDieWithThem) {
  engine::GameObject& panel = Box("Panel", canvasRect(), engine::Rect(0, 0, 100, 100));
  auto& group = panel.AddComponent<engine::CanvasGroup>();
  auto& image = panel.AddComponent<engine::Image>();
  auto& slider = panel.AddComponent<engine::Slider>();
  std::vector<float> values;
  auto subscription = slider.onValueChanged.Subscribe([&](float v) { values.push_back(v); });

  engine::UITweens::Fade(group, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
  engine::UITweens::Fade(image, 0.5f, 1.0f).SetEase(engine::Ease::Linear);
  engine::UITweens::FillAmount(image, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
  engine::UITweens::AnchorPos(Rt(panel), Vector2(200, 100), 1.0f).SetEase(engine::Ease::Linear);
  engine::UITweens::SliderValue(slider, 1.0f, 1.0f).SetEase(engine::Ease::Linear);
  // Five steps of 0.1 s reach the middle of the one-second tweens, and linear easing makes that
  // the midpoint of the values: image alpha goes from 1 to 0.5 and stands at 0.75, x goes from 0
  // to 200 and stands at 100.
  StepFrames(5, 0.1);

  EXPECT_NEAR(group.alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(image.color().a, 0.75f, 1e-4f);
  EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-4f);
  EXPECT_NEAR(Rt(panel).anchoredPosition().x, 100.0f, 1e-3f);
  EXPECT_NEAR(slider.value(), 0.5f, 1e-4f);
  EXPECT_FALSE(values.empty());

  // Kill is asked for the image alone, so the group's fade is still halfway when its panel is
  // destroyed.
  EXPECT_GT(engine::Tweens::Kill(image), 0);
  engine::Destroy(panel);
  StepFrames(10, 0.1);
  EXPECT_FALSE(engine::Tweens::IsTweening(group));
}

}  // namespace
