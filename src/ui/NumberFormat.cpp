/*
 * Turns numbers into label text; nothing is kept between calls. ComposeNumberText joins header,
 * value, needed part and outer, taking the value from ClockText or ValueText. ValueText writes the
 * plain text, the abbreviation or the caller's format. Format replaces the placeholders, and
 * ApplyPattern does the rounding on decimal digits held as text, so binary error below the chosen
 * number of significant digits does not reach the rounding.
 */
#include "ui/NumberFormat.h"

#include "engine/math/ColorUtility.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {
namespace {

// Significant digits a pattern sees before it rounds: whole numbers and quotients are
// written from double precision, floats from their own precision, so 2.25f with one
// decimal reads 2.3 rather than the binary 2.2499...
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// A parsed pattern: "0.0#" gives one integer digit at least, one fraction digit at least and two
// at most. A '#' before the point adds nothing.
struct NumericPattern {
  std::string prefix;
  int minIntegerDigits = 0;
  int minFractionDigits = 0;
  int maxFractionDigits = 0;
  bool grouped = false;
  std::string suffix;
};

bool IsPatternChar(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

// Reads one run of pattern characters; text before it is the prefix and everything after it the
// suffix, even further pattern characters, so "0 of 0" has the suffix " of 0".
NumericPattern ParsePattern(std::string_view text) {
  NumericPattern pattern;
  std::size_t i = 0;
  while (i < text.size() && !IsPatternChar(text[i])) pattern.prefix += text[i++];
  bool inFraction = false;
  for (; i < text.size() && IsPatternChar(text[i]); ++i) {
    const char c = text[i];
    if (c == '.') {
      inFraction = true;
    } else if (c == ',') {
      pattern.grouped = pattern.grouped || !inFraction;
    } else if (inFraction) {
      ++pattern.maxFractionDigits;
      if (c == '0') pattern.minFractionDigits = pattern.maxFractionDigits;
    } else if (c == '0') {
      ++pattern.minIntegerDigits;
    }
  }
  pattern.suffix = std::string(text.substr(i));
  return pattern;
}

std::string GroupDigits(std::string_view digits, char separator) {
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever the digits left are a multiple of three: with 7 digits before
    // the 2nd and 5th, with 3 digits nowhere, as i > 0 rules out the front.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

// 2.25f with one decimal gives the digits 2250000 and point 1; two are kept, the next one is 5, so
// 22 becomes 23 and the text is 2.3.
std::string ApplyPattern(double value, int significantDigits, const NumericPattern& pattern) {
  if (!std::isfinite(value)) return DefaultNumberText({value, false});
  const bool negative = value < 0.0;
  // The value as 0.DIGITS x 10^point.
  const std::string scientific = fmt::format("{:.{}e}", std::fabs(value), significantDigits - 1);
  const std::size_t exponentAt = scientific.find('e');
  std::string digits;
  for (std::size_t i = 0; i < exponentAt; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  int point = std::stoi(scientific.substr(exponentAt + 1)) + 1;

  // Digits that survive the rounding. Below zero the value is too small to round up to the last
  // place: 0.001 with one decimal has point -2 and keep -1.
  const int keep = point + pattern.maxFractionDigits;
  if (keep < 0) {
    digits.clear();
  } else if (keep < static_cast<int>(digits.size())) {
    const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
      int i = keep - 1;
      for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        // All kept digits were 9, or none were kept: 9.96 with one decimal turns 99 into 100 and
        // point 1 into 2, giving 10.0; 0.05 has keep 0 and becomes a lone 1 with point 0, giving
        // 0.1.
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
  }

  std::string integer;
  std::string fraction;
  for (int i = 0; i < point; ++i)
    integer += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
  for (int i = point; i < point + pattern.maxFractionDigits; ++i)
    fraction += (i >= 0 && i < static_cast<int>(digits.size())) ? digits[static_cast<std::size_t>(i)] : '0';
  while (static_cast<int>(fraction.size()) > pattern.minFractionDigits && fraction.back() == '0') fraction.pop_back();
  // Leading zeros go first, so minIntegerDigits alone decides: zero writes no integer digit under
  // "#" and one under "0".
  const std::size_t firstSignificant = integer.find_first_not_of('0');
  integer = firstSignificant == std::string::npos ? std::string() : integer.substr(firstSignificant);
  if (static_cast<int>(integer.size()) < pattern.minIntegerDigits)
    integer.insert(0, static_cast<std::size_t>(pattern.minIntegerDigits) - integer.size(), '0');
  // Padding comes before grouping, so 5 under "0,000" reads 0,005.
  if (pattern.grouped) integer = GroupDigits(integer, ',');

  // Judged after rounding, so -0.04 under "0.0" reads 0.0 without a minus; the comma is skipped
  // because grouping may have added it.
  const bool isZero = (integer + fraction).find_first_not_of("0,") == std::string::npos;
  std::string text = pattern.prefix;
  if (negative && !isZero) text += '-';
  text += integer;
  if (!fraction.empty()) text += '.' + fraction;
  return text + pattern.suffix;
}

std::string FormatArgument(std::string_view pattern, double value, int significantDigits, bool isFloat) {
  if (pattern.empty()) return DefaultNumberText({value, isFloat});
  return ApplyPattern(value, significantDigits, ParsePattern(pattern));
}

std::string Format(std::string_view format, double value, int significantDigits, bool isFloat) {
  std::string text;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // Doubled braces are tested first, so "{{0}}" writes {0} instead of the value.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      text += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      const std::size_t close = format.find('}', i);
      const std::string_view inside =
          close == std::string_view::npos ? std::string_view() : format.substr(i + 1, close - i - 1);
      if (inside == "0" || inside.starts_with("0:")) {
        text += FormatArgument(inside.size() > 2 ? inside.substr(2) : std::string_view(), value, significantDigits,
                               isFloat);
        i = close + 1;
        continue;
      }
    }
    text += c;
    ++i;
  }
  return text;
}

int TruncateToInt(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it as for
  // values out of range.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::string TwoDigits(int value) { return PadLeft(std::to_string(value), 2, '0'); }

}  // namespace

std::string FormatNumber(std::string_view format, ShownNumber number) {
  return Format(format, number.value, number.isFloat ? kFloatDigits : kDoubleDigits, number.isFloat);
}

std::string DefaultNumberText(ShownNumber number) {
  // Below 1e18 the value fits 64 bits; the cast drops any fraction. Larger whole values are
  // written through float.
  if (!number.isFloat && std::isfinite(number.value) && std::fabs(number.value) < 1e18)
    return std::to_string(static_cast<std::int64_t>(number.value));
  const auto single = static_cast<float>(number.value);
  if (std::isnan(single)) return "NaN";
  if (std::isinf(single)) return single > 0 ? "Infinity" : "-Infinity";
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), single, std::chars_format::fixed);
  return std::string(buffer.data(), result.ptr);
}

// Grouping stops at the first character that is no digit: "-1234.5" becomes -1 234.5 and
// "Infinity" stays as it is.
std::string GroupThousands(std::string_view text) {
  const std::size_t start = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  std::size_t end = start;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return std::string(text.substr(0, start)) + GroupDigits(text.substr(start, end - start), ' ') +
         std::string(text.substr(end));
}

std::string PadLeft(std::string_view text, int width, char fill) {
  std::string padded(text);
  if (width > static_cast<int>(padded.size()))
    padded.insert(0, static_cast<std::size_t>(width) - padded.size(), fill);
  return padded;
}

std::string ValueText(ShownNumber number, std::string_view format, bool useAbbreviation, bool splitByThousends) {
  if (!useAbbreviation) {
    const std::string text = DefaultNumberText(number);
    return splitByThousends ? GroupThousands(text) : text;
  }
  // Negative values reach no threshold and go through format in full. 1500 is divided by 999 to
  // 1.5015 and reads 1.50 K.
  const Abbreviation* reached = nullptr;
  for (const Abbreviation& abbreviation : kAbbreviations)
    if (number.value >= abbreviation.threshold) reached = &abbreviation;
  if (!reached) return FormatNumber(format, number);
  return Format("{0:0.00}", number.value / reached->threshold, kDoubleDigits, true) + " " +
         std::string(reached->suffix);
}

std::string ClockText(int seconds, bool useAbbreviation) {
  if (seconds <= 0) return "0";
  const int hours = seconds / 3600;
  const int minutes = (seconds / 60) % 60;
  const int rest = seconds % 60;
  // With abbreviation, minutes are padded only after hours and seconds only after minutes. Hours
  // may grow past two digits: 360000 gives 100:00:00.
  std::string text;
  if (seconds >= 3600 || !useAbbreviation) text += TwoDigits(hours) + ":";
  if (seconds >= 60 || !useAbbreviation)
    text += (seconds >= 3600 || !useAbbreviation ? TwoDigits(minutes) : std::to_string(minutes)) + ":";
  text += seconds >= 60 || !useAbbreviation ? TwoDigits(rest) : std::to_string(rest);
  return text;
}

std::string NumberTag(engine::Color color, float sizePercent, std::string_view body) {
  return fmt::format("<color=#{}><size={}%>{}</color></size>", engine::ColorUtility::ToHtmlStringRGB(color),
                     DefaultNumberText({sizePercent, true}), body);
}

std::string ComposeNumberText(const NumberFormatOptions& options, ShownNumber number, std::string_view format) {
  if (number.value == 0.0 && options.emtyIfZero) return {};
  const bool showNeeded = options.neededNumber > 0 && options.showNeededNumber;
  const bool clock = options.clockText == TextFormatingType::Clock;

  std::string value;
  std::string needed;
  if (clock) {
    // Fractions of a second are dropped: 59.9 shows as 59.
    value = ClockText(TruncateToInt(number.value), options.useAbbreviation);
    if (showNeeded) needed = "/" + ClockText(options.neededNumber, options.useAbbreviation);
  } else {
    value = ValueText(number, format, options.useAbbreviation, options.splitByThousends);
    // The needed amount is a whole count, written like one even on a float label.
    if (showNeeded)
      needed = "/" + PadLeft(ValueText({static_cast<double>(options.neededNumber), false}, kIntegerFormat,
                                       options.useAbbreviation, options.splitByThousends),
                             options.pad, '0');
  }
  std::string text = options.header + value;
  if (showNeeded) text += NumberTag(options.neededNumberColor, options.neededNumberSize, needed);
  text += options.formatOuterAsNumber
              ? NumberTag(options.neededNumberColor, options.neededNumberSize, options.outer)
              : options.outer;
  return text;
}

ColorType PriceColor(float price, int balance) {
  // Compared as double because float cannot hold each int: a balance of 16777219 would round to
  // 16777220 and let a price of 16777220 pass. A price equal to the balance is affordable.
  return static_cast<double>(price) > static_cast<double>(balance) ? ColorType::NotAvailable : ColorType::Normal;
}

}  // namespace game
