/*
 * Checks the conversion of colours to hexadecimal text and the parsing of such text and of colour
 * names. Writing gives upper-case digits without a leading #, so the round-trip test adds one
 * before parsing. Parsing reports success by its return value and delivers the colour through an
 * output argument, which must stay as it was on failure.
 */
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"
#include "engine/math/MathAssertions.h"

namespace engine {
namespace {

using test::ColorNear;

TEST(ColorUtilityTest, HtmlStringsAreUpperCaseClampedBytes) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
  // Out-of-range channels are clamped to FF and 00, and 0.2 * 255 = 51 is 33 in hexadecimal. The
  // RGB form leaves the alpha of 0 out.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.2f, 0)), "FF0033");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0, 0.6705882f, 0.5f)), "FF00AB80");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear), "00000000");
}

TEST(ColorUtilityTest, HexRoundTripsThroughText) {
  // Steps of 5 reach both ends, 0 and 255, as 255 is a multiple of 5.
  for (int value = 0; value < 256; value += 5) {
    const auto byte = static_cast<std::uint8_t>(value);
    const Color original = Color32(byte, static_cast<std::uint8_t>(255 - value), 0x5A, byte).ToColor();
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(original), parsed));
    ASSERT_EQ(Color32::FromColor(parsed), Color32::FromColor(original)) << "byte " << value;
  }
}

TEST(ColorUtilityTest, ParsesHexFormsAndNames) {
  struct Case {
    const char* text;
    Color32 expected;
  };
  // In the short forms each digit is doubled, so "#F80" means FF8800, and a missing alpha means
  // opaque. The # may be left out with six or eight digits. Names ignore case, and "green" is the
  // half-bright 0x80, not full green.
  const Case cases[] = {
      {"#FF8000", {0xFF, 0x80, 0x00, 0xFF}},
      {"#ff8000", {0xFF, 0x80, 0x00, 0xFF}},
      {"FF8000", {0xFF, 0x80, 0x00, 0xFF}},
      {"#FF800040", {0xFF, 0x80, 0x00, 0x40}},
      {"ff800040", {0xFF, 0x80, 0x00, 0x40}},
      {"#F80", {0xFF, 0x88, 0x00, 0xFF}},
      {"#f80c", {0xFF, 0x88, 0x00, 0xCC}},
      {"red", {0xFF, 0x00, 0x00, 0xFF}},
      {"green", {0x00, 0x80, 0x00, 0xFF}},
      {"blue", {0x00, 0x00, 0xFF, 0xFF}},
      {"white", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"black", {0x00, 0x00, 0x00, 0xFF}},
      {"yellow", {0xFF, 0xFF, 0x00, 0xFF}},
      {"cyan", {0x00, 0xFF, 0xFF, 0xFF}},
      {"magenta", {0xFF, 0x00, 0xFF, 0xFF}},
      {"Grey", {0x80, 0x80, 0x80, 0xFF}},
      {"GRAY", {0x80, 0x80, 0x80, 0xFF}},
      {"clear", {0x00, 0x00, 0x00, 0x00}},
      {"orange", {0xFF, 0xA5, 0x00, 0xFF}},
      {"purple", {0x80, 0x00, 0x80, 0xFF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed));
    EXPECT_TRUE(ColorNear(parsed, c.expected.ToColor()));
  }
}

TEST(ColorUtilityTest, RejectsMalformedTextAndLeavesTheColourAlone) {
  // "F80" and "F80C" fail because the short forms need their #. Blanks are not trimmed, and a name
  // must match in full: neither "re" nor "redd" passes for "red".
  const char* cases[] = {
      "",        "#",        "#12",      "#12345",   "#1234567", "#123456789", "#GG0000", "#FF00 0",
      "F80",     "F80C",     "12345",    "redd",     "re",       " #FF0000",   "#FF0000 ", "#red",
      "0xFF0000", "FF00000G",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Starting from cyan makes a write to the output visible, even if it were just a reset to
    // black or clear.
    Color color = Color::cyan;
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color));
    EXPECT_EQ(color, Color::cyan);
  }
}

}  // namespace
}  // namespace engine
