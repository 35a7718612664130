/*
 * Checks a combo counter that counts repeats within a time window and animates its label. The
 * fixture creates the component inside a prefab, so its settings are in place before it wakes. The
 * tests then alternate Add with stepped time and read back the count, text, scale and colour.
 * Settled scale and colour both follow fullness, which is the count over the maximum.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/math/Gradient.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/RuntimeFixture.h"
#include "ui/ComboText.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class ComboTextTest : public test::RuntimeTest {
 protected:
  ComboText& MakeCombo(int max = 4) {
    const engine::Prefab<ComboText> prefab([max]() -> engine::GameObject& {
      engine::GameObject& object = engine::CreateUIObject("Combo", nullptr);
      auto& combo = object.AddComponent<ComboText>();
      combo._text = &engine::CreateUIObject("Label", &object.transform()).AddComponent<engine::Text>();
      combo._max = max;
      combo._scale = engine::Vector2(1.0f, 2.0f);
      combo._comboTime = 2.0f;
      // Black at 0 and white at 1 make the red channel read back the fullness, so 2 of 4 shows as
      // 0.5.
      combo._gradient.SetKeys({{engine::Color::black, 0.0f}, {engine::Color::white, 1.0f}}, {});
      return object;
    });
    return engine::Instantiate(prefab);
  }
  static engine::Text& Label(ComboText& combo) { return *combo._text; }
  static float Scale(ComboText& combo) { return Label(combo).transform().localScale().x; }
};

TEST_F(ComboTextTest, CountsRepeatsUntilTheComboTimeRunsOut) {
  ComboText& combo = MakeCombo();
  combo.Add();
  combo.Add();
  StepSeconds(1.5);
  combo.Add();
  EXPECT_EQ(Label(combo).text(), "x3");
  EXPECT_EQ(combo.CurrentCombo(), 3u);
  // Each repeat restarts the timer.
  StepSeconds(1.5);
  EXPECT_EQ(combo.CurrentCombo(), 3u);
  EXPECT_GT(combo.CurrentTimer(), 0.0f);
  // This makes 2.5 seconds since the last Add, past the 2 second window.
  StepSeconds(1.0);
  EXPECT_EQ(combo.CurrentCombo(), 0u);
  EXPECT_FLOAT_EQ(combo.CurrentTimer(), 0.0f);
  combo.Add();
  EXPECT_EQ(Label(combo).text(), "x1");
}

TEST_F(ComboTextTest, PopsFromDoubleSizeToTheFullnessScaleThenFades) {
  ComboText& combo = MakeCombo();
  EXPECT_EQ(Label(combo).color(), engine::Color(1.0f, 1.0f, 1.0f, 0.0f));

  combo.Add();
  combo.Add();  // fullness 0.5
  // The pop begins at 4, twice the upper scale of 2, and settles at 1 + 0.5 * (2 - 1) = 1.5.
  EXPECT_FLOAT_EQ(Scale(combo), 4.0f);
  EXPECT_FLOAT_EQ(Label(combo).color().a, 0.0f);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Scale(combo), 1.5f);
  const engine::Color shown = Label(combo).color();
  EXPECT_NEAR(shown.r, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(shown.a, 1.0f);
  StepSeconds(2.0);
  EXPECT_FLOAT_EQ(Label(combo).color().a, 0.0f);
}

TEST_F(ComboTextTest, FullnessIsClampedAndZeroWithoutAMaximum) {
  // Six adds on a maximum of 4 clamp to fullness 1, hence scale 2. A maximum of 0 or below gives
  // fullness 0, hence scale 1.
  const std::vector<std::tuple<int, int, float>> cases{{4, 6, 2.0f}, {0, 3, 1.0f}, {-2, 3, 1.0f}};
  for (const auto& [max, adds, scale] : cases) {
    ComboText& combo = MakeCombo(max);
    for (int i = 0; i < adds; ++i) combo.Add();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(combo), scale) << "max " << max;
    engine::Destroy(combo.gameObject());
  }
}

}  // namespace
}  // namespace game
