/*
 * Checks how the depth warning and the low-air pulse are merged into one vignette look. The colour
 * comes from the depth vignette, while a running pulse replaces its strength, even with a weaker
 * one: 0.53 red with a pulse of 0.41 shows 0.41 red.
 */
#include "dive/WarningVignette.h"

#include <gtest/gtest.h>

namespace {

using game::WarningVignette;

engine::Vignette Made(float intensity, engine::Color color = engine::Color::black) {
  engine::Vignette vignette;
  vignette.SetIntensity(intensity);
  vignette.color = color;
  return vignette;
}

TEST(WarningVignetteTest, ThePulseSetsTheStrengthWhileItRunsAndTheTwoNeverAddUp) {
  const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
  const engine::Color darkRed{0.3f, 0.0f, 0.0f, 1.0f};
  struct Case {
    const char* what;
    engine::Vignette depth, oxygen;
    WarningVignette::Look shown;
  };
  const Case cases[] = {
      {"shallow, air enough", Made(0.0f), Made(0.0f), {0.0f, engine::Color::black}},
      {"below the rating, air enough", Made(0.62f), Made(0.0f), {0.62f, engine::Color::black}},
      {"low air near the surface", Made(0.53f, red), Made(0.41f), {0.41f, red}},
      {"low air below the rating", Made(0.5f, darkRed), Made(0.47f), {0.47f, darkRed}},
      {"the pulse starts before the gauge's step", Made(0.0f), Made(0.35f), {0.35f, engine::Color::black}},
  };
  for (const Case& c : cases) {
    const WarningVignette::Look look = WarningVignette::Choose(c.depth, c.oxygen);
    EXPECT_EQ(look, c.shown) << c.what;
    // Adding the two would give 0.97 for 0.5 and 0.47; the stronger input is the upper limit.
    EXPECT_LE(look.intensity, std::max(c.depth.intensity(), c.oxygen.intensity())) << c.what;
  }
}

}  // namespace
