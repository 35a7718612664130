/*
 * Covers blending, arithmetic, presets and comparison of float colours, and their conversion to
 * and from Color32 bytes. Float channels may leave the range 0 to 1 during arithmetic; clamping
 * happens on conversion to bytes. Most results are compared through ColorNear, since float sums
 * are seldom exact.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"
#include "engine/math/MathAssertions.h"

namespace engine {
namespace {

using test::ColorNear;

TEST(ColorTest, LerpBlendsEveryChannelAndClampsT) {
  const Color from(0, 0.2f, 1, 0);
  const Color to(1, 0.4f, 0, 1);
  EXPECT_TRUE(ColorNear(Color::Lerp(from, to, 0.5f), Color(0.5f, 0.3f, 0.5f, 0.5f)));
  EXPECT_TRUE(ColorNear(Color::Lerp(from, to, 4.0f), to));
  // Beyond t = 1 the line continues: green is 0.2 + 2 * 0.2 = 0.6, and blue is 1 - 2 = -1, left
  // unclamped.
  EXPECT_TRUE(ColorNear(Color::LerpUnclamped(from, to, 2.0f), Color(2, 0.6f, -1, 2)));
}

TEST(ColorTest, ArithmeticIsChannelWiseAlphaIncluded) {
  EXPECT_TRUE(ColorNear(Color(0.5f, 1, 0.25f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.25f, 0.5f, 0.25f, 0.5f)));
  EXPECT_TRUE(ColorNear(Color(0.1f, 0.2f, 0.3f, 0.4f) + Color(0.1f, 0.1f, 0.1f, 0.1f), Color(0.2f, 0.3f, 0.4f, 0.5f)));
  // Scaling by a number affects alpha as well, so halving white also makes it half transparent.
  EXPECT_TRUE(ColorNear(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f)));
  EXPECT_TRUE(ColorNear(Color::red.WithAlpha(0.25f), Color(1, 0, 0, 0.25f)));
}

TEST(ColorTest, PresetsAreOpaqueExceptClear) {
  for (const Color& preset : {Color::white, Color::black, Color::red, Color::green, Color::blue, Color::yellow,
                              Color::cyan, Color::magenta, Color::gray, Color::grey}) {
    EXPECT_EQ(preset.a, 1.0f);
  }
  EXPECT_EQ(Color::clear, Color(0, 0, 0, 0));
  EXPECT_EQ(Color::gray, Color::grey);
}

TEST(ColorTest, EqualityIsApproximate) {
  EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1) == Color(0.500001f, 0.5f, 0.5f, 1));
  EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f, 1) == Color(0.5f, 0.5f, 0.5f, 0.99f));
}

TEST(ColorTest, Color32RoundTripsEveryByte) {
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    // Green and alpha get other values than red, so mixing them up with it would show.
    const Color32 bytes(byte, static_cast<std::uint8_t>(255 - value), byte, static_cast<std::uint8_t>(value / 2));
    ASSERT_EQ(Color32::FromColor(bytes.ToColor()), bytes) << "byte " << value;
  }
}

TEST(ColorTest, Color32ClampsAndRoundsHalfToEven) {
  // 2 and -1 are clamped to 255 and 0. 0.5 * 255 = 127.5 lies between two bytes and goes to the
  // even one, 128.
  EXPECT_EQ(Color32::FromColor(Color(2, -1, 0.5f, 1)), Color32(255, 0, 128, 255));
  // 0.3 * 255 = 76.5 in float: the even neighbour.
  EXPECT_EQ(Color32::FromColor(Color(0.3f, 0.3f, 0.3f, 0.3f)).r, 76);
}

}  // namespace
}  // namespace engine
