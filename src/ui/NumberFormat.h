#pragma once

#include "engine/math/Color.h"
#include "ui/ColorType.h"
#include "ui/TextFormatingType.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

/// A value to write. Whole numbers keep their exact value; floats are written with the
/// precision of a float.
struct ShownNumber {
  double value = 0.0;
  bool isFloat = false;
};

/// The format whole numbers are written with.
inline constexpr std::string_view kIntegerFormat = "{0}";

/// One step of the K/M abbreviation: values at or above `threshold` are divided by it.
struct Abbreviation {
  double threshold;
  std::string_view suffix;
};

/// Walked in order; the last threshold the value reaches wins. The divisors are the
/// thresholds themselves, so 999 already reads 1.00 K.
inline constexpr std::array<Abbreviation, 2> kAbbreviations{{{999.0, "K"}, {999999.0, "M"}}};

/// Writes `number` through a composite format with one argument: "{0}" writes the
/// plain number, "{0:pattern}" a numeric pattern of '0' (digit always written), '#'
/// (digit when significant), '.' and ',' (thousands groups); fractions round half away
/// from zero. Other text is kept; "{{" and "}}" write braces.
std::string FormatNumber(std::string_view format, ShownNumber number);

/// The plain decimal text: whole numbers as integers, floats as the shortest text that
/// reads back to the same float ("2.5", "0.1").
std::string DefaultNumberText(ShownNumber number);

/// Groups the integer digits of a decimal text by three from the right, joined by single
/// spaces ("1234567" -> "1 234 567"); a sign and a fraction are kept apart from the groups.
std::string GroupThousands(std::string_view text);

/// `text` left-padded with `fill` to `width` characters (longer texts unchanged).
std::string PadLeft(std::string_view text, int width, char fill);

/// The number part of a label: K/M abbreviation when `useAbbreviation` (below the first
/// threshold the value goes through `format`), otherwise the plain text, grouped by
/// thousands when `splitByThousends`.
std::string ValueText(ShownNumber number, std::string_view format, bool useAbbreviation, bool splitByThousends);

/// A count of seconds as a clock. Abbreviated, the leading empty fields are left out
/// (5 -> "5", 65 -> "1:05", 3725 -> "01:02:05"); otherwise always "HH:MM:SS". Zero and
/// negative counts write "0".
std::string ClockText(int seconds, bool useAbbreviation);

/// `body` in the given colour (RRGGBB, alpha ignored) and size in percent, in the tags
/// the labels write.
std::string NumberTag(engine::Color color, float sizePercent, std::string_view body);

/// Everything that shapes a label's text besides the value.
struct NumberFormatOptions {
  TextFormatingType clockText = TextFormatingType::Number;
  bool useAbbreviation = true;
  bool splitByThousends = false;
  bool showNeededNumber = true;
  bool emtyIfZero = false;
  bool formatOuterAsNumber = false;
  /// Appended as "/needed" when positive.
  int neededNumber = 0;
  /// Width the needed number is left-padded to with '0' (numbers only, not clocks).
  int pad = 4;
  /// Size of the needed part (and of a formatted outer), in percent.
  float neededNumberSize = 100.0f;
  engine::Color neededNumberColor{0.0f, 0.0f, 0.0f, 1.0f};
  /// Already translated when the label translates.
  std::string header;
  std::string outer;
};

/// The full label text: header, value, needed part and outer part; empty for a zero
/// value when `emtyIfZero`. `format` writes values below the abbreviation threshold.
std::string ComposeNumberText(const NumberFormatOptions& options, ShownNumber number, std::string_view format);

/// How a price label looks against the balance: not available when it costs more.
ColorType PriceColor(float price, int balance);

}  // namespace game
