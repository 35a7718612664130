/*
 * Checks how numbers become label text: plain, abbreviated, grouped by thousands, shaped by a
 * pattern or shown as a clock. Table-driven tests loop over inputs with their expected strings and
 * stream the input into the failure message, so a broken row can be told apart. The composing
 * tests fill an options record instead and compare the whole string, in which header, value,
 * needed part and outer text are joined in that order. These are plain tests without a runtime
 * fixture, so no frames are stepped.
 */
#include "ui/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The format is only a view, so the text behind it must outlive the table. String literals do; a
// temporary std::string would not.
struct ValueCase {
  ShownNumber number;
  std::string_view format;
  bool abbreviate;
  bool split;
  std::string expected;
};

// The divisor is the threshold itself, 999 or 999999, not 1000 or a million. So 9999 / 999 =
// 10.009 reads "10.01 K", and 2147483647 / 999999 reads "2147.49 M" where a true million would
// give 2147.48. 999998 is still below the second threshold and reads "1001.00 K". Negative values
// are not abbreviated.
TEST(NumberFormat, ValueTextAbbreviatesAtTheThresholdsThemselves) {
  const std::vector<ValueCase> cases{
      {{0, false}, kIntegerFormat, true, false, "0"},
      {{998, false}, kIntegerFormat, true, false, "998"},
      {{999, false}, kIntegerFormat, true, false, "1.00 K"},
      {{1000, false}, kIntegerFormat, true, false, "1.00 K"},
      {{1500, false}, kIntegerFormat, true, false, "1.50 K"},
      {{9999, false}, kIntegerFormat, true, false, "10.01 K"},
      {{10000, false}, kIntegerFormat, true, false, "10.01 K"},
      {{999998, false}, kIntegerFormat, true, false, "1001.00 K"},
      {{999999, false}, kIntegerFormat, true, false, "1.00 M"},
      {{1500000, false}, kIntegerFormat, true, false, "1.50 M"},
      {{2147483647, false}, kIntegerFormat, true, false, "2147.49 M"},
      {{-5000, false}, kIntegerFormat, true, false, "-5000"},
      // Below the first threshold a float goes through the label's float format.
      {{12.25, true}, "{0:0.0}", true, false, "12.3"},
      {{998.5, true}, "{0:0.0}", true, false, "998.5"},
      {{999.0, true}, "{0:0.0}", true, false, "1.00 K"},
      // Without abbreviation the plain text, the format unused.
      {{1234567, false}, kIntegerFormat, false, false, "1234567"},
      {{1234567, false}, kIntegerFormat, false, true, "1 234 567"},
      {{123, false}, kIntegerFormat, false, true, "123"},
      {{-1234, false}, kIntegerFormat, false, true, "-1 234"},
      {{-123, false}, kIntegerFormat, false, true, "-123"},
      {{1234.5, true}, "{0:0.0}", false, true, "1 234.5"},
      {{2.5, true}, "{0:0.00}", false, false, "2.5"},
  };
  for (const ValueCase& c : cases)
    EXPECT_EQ(ValueText(c.number, c.format, c.abbreviate, c.split), c.expected)
        << c.number.value << " abbreviate=" << c.abbreviate << " split=" << c.split;
}

// Rounding goes away from zero on a half, so 2.25 gives "2.3" and -2.25 gives "-2.3". A negative
// that rounds to zero loses its sign, "#" leaves out a missing digit where "0" prints it, and text
// around the digits is kept. Doubled braces become single ones, and an index other than 0 is left
// as written.
TEST(NumberFormat, FormatNumberReadsNumericPatterns) {
  const std::vector<std::tuple<std::string_view, ShownNumber, std::string>> cases{
      {"{0}", {7, false}, "7"},
      {"{0}", {0.1, true}, "0.1"},
      {"{0:0.0}", {2.25, true}, "2.3"},  // half away from zero on the float's digits
      {"{0:0.0}", {-2.25, true}, "-2.3"},
      {"{0:0.0}", {-0.04, true}, "0.0"},
      {"{0:0}", {2.5, true}, "3"},
      {"{0:00}", {7, false}, "07"},
      {"{0:#.##}", {0.5, true}, ".5"},
      {"{0:0.##}", {3, false}, "3"},
      {"{0:0.00}", {9.999, true}, "10.00"},
      {"{0:#,##0}", {1234567, false}, "1,234,567"},
      {"{0:0.0 kg}", {1.25, true}, "1.3 kg"},
      {"x{0}!", {3, false}, "x3!"},
      {"{{{0}}}", {4, false}, "{4}"},
      {"{1}", {4, false}, "{1}"},
  };
  for (const auto& [format, number, expected] : cases)
    EXPECT_EQ(FormatNumber(format, number), expected) << format << " " << number.value;
}

// With abbreviation the leading units are dropped: bare seconds below 60, minutes and seconds
// below 3600, then hours padded to two digits. Hours do not wrap into days, so 360000 seconds is
// "100:00:00". Zero and negative input give "0" in both modes, even where 5 gives "00:00:05".
TEST(NumberFormat, ClockTextWithAndWithoutAbbreviation) {
  const std::vector<std::tuple<int, bool, std::string>> cases{
      {0, true, "0"},          {0, false, "0"},         {-3, true, "0"},
      {-3, false, "0"},        {5, true, "5"},          {59, true, "59"},
      {60, true, "1:00"},      {65, true, "1:05"},      {3599, true, "59:59"},
      {3600, true, "01:00:00"}, {3725, true, "01:02:05"}, {360000, true, "100:00:00"},
      {5, false, "00:00:05"},  {65, false, "00:01:05"}, {3725, false, "01:02:05"},
  };
  for (const auto& [seconds, abbreviate, expected] : cases)
    EXPECT_EQ(ClockText(seconds, abbreviate), expected) << seconds << " abbreviate=" << abbreviate;
}

// Red is what the expected "#FF0000" tags come from. The other fields keep their defaults, and the
// expected strings depend on some of them, such as the size of 100% and the padding to four
// characters.
NumberFormatOptions Options() {
  NumberFormatOptions options;
  options.neededNumberColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  return options;
}

// Padding counts the characters of the finished text, not digits: "1.50 K" has six, so a pad of 8
// puts two zeros in front. Text already longer than the pad is left whole, as 12345 is with a pad
// of 4. A needed number of zero or less adds no part, the same as hiding it.
TEST(NumberFormat, NeededPartIsTaggedAndPadded) {
  struct Case {
    int needed;
    bool show;
    int pad;
    bool abbreviate;
    std::string expected;
  };
  const std::vector<Case> cases{
      {7, true, 4, true, "3<color=#FF0000><size=100%>/0007</color></size>"},
      {7, true, 0, true, "3<color=#FF0000><size=100%>/7</color></size>"},
      {12345, true, 4, false, "3<color=#FF0000><size=100%>/12345</color></size>"},
      {1500, true, 8, true, "3<color=#FF0000><size=100%>/001.50 K</color></size>"},
      {7, false, 4, true, "3"},
      {0, true, 4, true, "3"},
      {-1, true, 4, true, "3"},
  };
  for (const Case& c : cases) {
    // Starting from fresh options in each pass keeps one row's settings out of the next.
    NumberFormatOptions options = Options();
    options.neededNumber = c.needed;
    options.showNeededNumber = c.show;
    options.pad = c.pad;
    options.useAbbreviation = c.abbreviate;
    EXPECT_EQ(ComposeNumberText(options, {3, false}, kIntegerFormat), c.expected) << c.needed;
  }
}

TEST(NumberFormat, ComposesHeaderOuterAndClock) {
  NumberFormatOptions withText = Options();
  withText.header = "Lv ";
  withText.outer = " pts";
  EXPECT_EQ(ComposeNumberText(withText, {3, false}, kIntegerFormat), "Lv 3 pts");

  // Here the outer text takes the place and the tags of the needed part, but without the slash.
  // The size keeps its fraction, giving "75.5%".
  NumberFormatOptions outerAsNumber = Options();
  outerAsNumber.outer = " pts";
  outerAsNumber.formatOuterAsNumber = true;
  outerAsNumber.neededNumberSize = 75.5f;
  EXPECT_EQ(ComposeNumberText(outerAsNumber, {3, false}, kIntegerFormat),
            "3<color=#FF0000><size=75.5%> pts</color></size>");

  // The clock's needed part is a clock too, never padded; the value is truncated.
  NumberFormatOptions clock = Options();
  clock.clockText = TextFormatingType::Clock;
  clock.neededNumber = 120;
  EXPECT_EQ(ComposeNumberText(clock, {65.9, true}, "{0:0.0}"), "1:05<color=#FF0000><size=100%>/2:00</color></size>");
  // The same options are reused, so the needed 120 seconds stay set and switch to the long form
  // together with the value.
  clock.useAbbreviation = false;
  clock.header = "T ";
  EXPECT_EQ(ComposeNumberText(clock, {65.9, true}, "{0:0.0}"),
            "T 00:01:05<color=#FF0000><size=100%>/00:02:00</color></size>");
}

// A zero value clears the whole string, header and needed part included, whether it is an integer
// or a float. The test is on the value and not on the truncated number, so 0.5 is still shown.
TEST(NumberFormat, EmptyIfZeroOnlyClearsZero) {
  NumberFormatOptions options = Options();
  options.header = "x";
  options.neededNumber = 5;
  options.emtyIfZero = true;
  EXPECT_EQ(ComposeNumberText(options, {0, false}, kIntegerFormat), "");
  EXPECT_EQ(ComposeNumberText(options, {0, true}, "{0:0.0}"), "");
  EXPECT_EQ(ComposeNumberText(options, {0.5, true}, "{0:0.0}"), "x0.5<color=#FF0000><size=100%>/0005</color></size>");
  options.emtyIfZero = false;
  EXPECT_EQ(ComposeNumberText(options, {0, false}, kIntegerFormat), "x0<color=#FF0000><size=100%>/0005</color></size>");
}

// A price equal to the balance is affordable; only a greater one is not. The price is compared
// with its fraction, so 0.5 against 0 is too much, where truncating it first would let it pass.
TEST(NumberFormat, PriceColorAgainstBalance) {
  const std::vector<std::tuple<float, int, ColorType>> cases{
      {120.0f, 100, ColorType::NotAvailable}, {120.0f, 120, ColorType::Normal}, {100.0f, 120, ColorType::Normal},
      {0.0f, 0, ColorType::Normal},           {0.5f, 0, ColorType::NotAvailable}, {-3.0f, -2, ColorType::Normal},
  };
  for (const auto& [price, balance, expected] : cases)
    EXPECT_EQ(PriceColor(price, balance), expected) << price << " vs " << balance;
}

}  // namespace
}  // namespace game
