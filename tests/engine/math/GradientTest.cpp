/*
 * Checks how a gradient turns a time into a colour, with colour keys and alpha keys held as two
 * separate lists. Most tests build a gradient from literal keys, evaluate it at chosen times and
 * compare the result through ColorNear, while the sorting test also reads the stored keys back.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include "engine/math/MathAssertions.h"

namespace engine {
namespace {

using test::ColorNear;

struct EvaluateCase {
  float time;
  Color expected;
};

// At 0.4 the time is halfway between red at 0.2 and blue at 0.6, giving half of each, while alpha
// has fallen by 0.4 / 0.5 to 0.2. Alpha keys end at 0.5, so later times hold alpha at 0 while
// colour goes on blending.
TEST(GradientTest, BlendInterpolatesBetweenKeysAndClampsToTheEnds) {
  const Gradient gradient({{Color::red, 0.2f}, {Color::blue, 0.6f}, {Color::green, 1.0f}},
                          {{1.0f, 0.0f}, {0.0f, 0.5f}});
  const EvaluateCase cases[] = {
      {-1.0f, Color(1, 0, 0, 1)},        {0.0f, Color(1, 0, 0, 1)},         {0.2f, Color(1, 0, 0, 0.6f)},
      {0.4f, Color(0.5f, 0, 0.5f, 0.2f)}, {0.5f, Color(0.25f, 0, 0.75f, 0)}, {0.6f, Color(0, 0, 1, 0)},
      {0.9f, Color(0, 0.75f, 0.25f, 0)},  {1.0f, Color(0, 1, 0, 0)},         {2.0f, Color(0, 1, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "t = " << c.time);
    EXPECT_TRUE(ColorNear(gradient.Evaluate(c.time), c.expected));
  }
}

// A time equal to a key still takes that key: 0.5 is green, 0.51 is already blue. Alpha steps by
// the same rule from its own keys.
TEST(GradientTest, FixedTakesTheFirstKeyAtOrAfterTheTime) {
  const Gradient gradient({{Color::red, 0.25f}, {Color::green, 0.5f}, {Color::blue, 0.75f}},
                          {{0.2f, 0.5f}, {0.8f, 1.0f}}, GradientMode::Fixed);
  const EvaluateCase cases[] = {
      {0.0f, Color(1, 0, 0, 0.2f)},  {0.25f, Color(1, 0, 0, 0.2f)}, {0.26f, Color(0, 1, 0, 0.2f)},
      {0.5f, Color(0, 1, 0, 0.2f)},  {0.51f, Color(0, 0, 1, 0.8f)}, {0.75f, Color(0, 0, 1, 0.8f)},
      {0.9f, Color(0, 0, 1, 0.8f)},  {5.0f, Color(0, 0, 1, 0.8f)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "t = " << c.time);
    EXPECT_TRUE(ColorNear(gradient.Evaluate(c.time), c.expected));
  }
}

TEST(GradientTest, KeysAreSortedByTime) {
  Gradient gradient;
  gradient.SetKeys({{Color::blue, 1.0f}, {Color::red, 0.0f}}, {{0.0f, 1.0f}, {1.0f, 0.0f}});
  EXPECT_EQ(gradient.colorKeys().front().time, 0.0f);
  EXPECT_EQ(gradient.alphaKeys().front().time, 0.0f);
  EXPECT_TRUE(ColorNear(gradient.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.75f)));
}

TEST(GradientTest, ColourKeyAlphaIsIgnored) {
  const Gradient gradient({{Color(1, 1, 1, 0), 0.0f}}, {{0.5f, 0.0f}});
  EXPECT_TRUE(ColorNear(gradient.Evaluate(0.3f), Color(1, 1, 1, 0.5f)));
}

TEST(GradientTest, DefaultAndEmptyGradientsAreOpaqueWhite) {
  EXPECT_TRUE(ColorNear(Gradient().Evaluate(0.7f), Color::white));
  const Gradient empty({}, {});
  EXPECT_TRUE(ColorNear(empty.Evaluate(0.7f), Color::white));
}

// The empty alpha list counts as fully opaque, and the jump at exactly 0.5 is left untested.
TEST(GradientTest, KeysAtEqualTimesMakeAHardEdge) {
  const Gradient gradient({{Color::red, 0.0f}, {Color::red, 0.5f}, {Color::blue, 0.5f}, {Color::blue, 1.0f}}, {});
  EXPECT_TRUE(ColorNear(gradient.Evaluate(0.49f), Color::red));
  EXPECT_TRUE(ColorNear(gradient.Evaluate(0.51f), Color::blue));
}

}  // namespace
}  // namespace engine
