/*
 * Does calendar arithmetic on a single count of 100-nanosecond ticks since 1970, from which date
 * and time fields are worked out on request. A local value counts its wall-clock reading rather
 * than the instant, so changing kind shifts the count by the zone's offset. Days go through
 * std::chrono's calendar and the rest through division rounded down, which keeps values before
 * 1970 right. Parsing moves one position through the text from left to right and builds a value
 * only once all of it has matched.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

// Division rounded towards minus infinity, where C++ rounds towards zero. One tick before 1970
// gives -1 / kTicksPerDay = 0, less 1 for the differing signs, so day -1 (1969-12-31) and not day
// 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

year_month_day CivilDay(std::int64_t ticks) { return year_month_day{sys_days{days{FloorDiv(ticks, kTicksPerDay)}}}; }

// Never negative, even before 1970: tick -1 gives -1 + 864,000,000,000 = 863,999,999,999, the last
// tick of its day.
std::int64_t TicksOfDay(std::int64_t ticks) { return ticks - FloorDiv(ticks, kTicksPerDay) * kTicksPerDay; }

// Offset of local time from UTC at the given UTC instant, in seconds.
std::int64_t LocalOffsetSeconds(std::int64_t utcSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  // The offset depends on the instant because of daylight saving; tm_gmtoff is positive east of
  // Greenwich.
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

// Rounds to the nearest tick instead of truncating, so a product just below a whole tick because
// of binary fractions isn't one tick short.
std::int64_t SpanTicks(double units, double ticksPerUnit) { return static_cast<std::int64_t>(std::llround(units * ticksPerUnit)); }

// Reads exactly `count` decimal digits. On failure neither `pos` nor `out` is changed.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  out = value;
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : _kind(kind) {
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  // ok() knows month lengths and leap years, so 30 February is refused; so is a leap second
  // written as 60.
  if (!ymd.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw std::invalid_argument(fmt::format("impossible date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  // 1970-01-02 01:00:00 is 1 day and 3,600 seconds: 864,000,000,000 + 36,000,000,000 =
  // 900,000,000,000 ticks. The cast makes the sum of seconds 64-bit.
  _ticks = sys_days{ymd}.time_since_epoch().count() * kTicksPerDay +
           (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticksSinceUnixEpoch, Kind kind) {
  DateTime result;
  result._ticks = ticksSinceUnixEpoch;
  result._kind = kind;
  return result;
}

DateTime DateTime::FromSystemClock(system_clock::time_point utc, Kind kind) {
  // Clock precision finer than 100 ns is cut off here.
  const std::int64_t ticks = duration_cast<TimeSpan>(utc.time_since_epoch()).count();
  const DateTime asUtc = FromTicks(ticks, Kind::Utc);
  return kind == Kind::Utc ? asUtc : asUtc.ToLocalTime();
}

int DateTime::Year() const { return static_cast<int>(CivilDay(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDay(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDay(_ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TicksOfDay(_ticks) / (kTicksPerSecond * 3600)); }
// Whole minutes since midnight, then modulo 60: at 01:05 that is 65 % 60 = 5.
int DateTime::Minute() const { return static_cast<int>(TicksOfDay(_ticks) / (kTicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(TicksOfDay(_ticks) / kTicksPerSecond % 60); }

int DateTime::DayOfWeek() const {
  return static_cast<int>(weekday{sys_days{days{FloorDiv(_ticks, kTicksPerDay)}}}.c_encoding());
}

// Rounding down gives the midnight before the reading, also for dates before 1970. The kind is
// kept, so a local value yields local midnight.
DateTime DateTime::Date() const { return FromTicks(FloorDiv(_ticks, kTicksPerDay) * kTicksPerDay, _kind); }

DateTime DateTime::ToUniversalTime() const {
  if (_kind == Kind::Utc) return *this;
  // The offset is looked up at the approximate instant; exact except within an hour of a DST switch.
  const std::int64_t approxUtcSeconds = FloorDiv(_ticks, kTicksPerSecond) - LocalOffsetSeconds(FloorDiv(_ticks, kTicksPerSecond));
  // The first lookup treats the local reading as if it were UTC, the second uses the estimate it
  // gave. At two hours ahead, 12:00 local is estimated as 10:00 UTC, and the offset valid then is
  // what gets subtracted.
  return FromTicks(_ticks - LocalOffsetSeconds(approxUtcSeconds) * kTicksPerSecond, Kind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == Kind::Local) return *this;
  // One lookup is enough in this direction, since the count is already a UTC instant.
  return FromTicks(_ticks + LocalOffsetSeconds(FloorDiv(_ticks, kTicksPerSecond)) * kTicksPerSecond, Kind::Local);
}

// A day is always 24 hours here: on a local value the wall-clock time stays the same across a
// daylight saving switch.
DateTime DateTime::AddDays(double value) const { return FromTicks(_ticks + SpanTicks(value, static_cast<double>(kTicksPerDay)), _kind); }
DateTime DateTime::AddHours(double value) const { return FromTicks(_ticks + SpanTicks(value, 3600.0 * kTicksPerSecond), _kind); }
DateTime DateTime::AddMinutes(double value) const { return FromTicks(_ticks + SpanTicks(value, 60.0 * kTicksPerSecond), _kind); }
DateTime DateTime::AddSeconds(double value) const { return FromTicks(_ticks + SpanTicks(value, static_cast<double>(kTicksPerSecond)), _kind); }

std::string DateTime::ToIsoString() const {
  const DateTime utc = ToUniversalTime();
  // Taken from the ticks of the day, which are never negative, so the fraction is right before
  // 1970 too.
  const std::int64_t fraction = TicksOfDay(utc._ticks) % kTicksPerSecond;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                     utc.Minute(), utc.Second(), fraction);
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
  std::size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
      !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
    return std::nullopt;
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    std::int64_t scale = kTicksPerSecond;
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 * 100,000,
      // giving 2,500,000 ticks. Digits after the seventh are read but dropped, not rounded.
      if (digits < 7) {
        scale /= 10;
        fraction += (text[pos] - '0') * scale;
      }
      ++digits;
      ++pos;
    }
    // A point with no digit after it is refused.
    if (digits == 0) return std::nullopt;
  }
  std::int64_t offsetSeconds = 0;
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos] == '+' ? 1 : -1;
    ++pos;
    int offHours = 0, offMinutes = 0;
    if (!ReadDigits(text, pos, 2, offHours) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, offMinutes) ||
        offHours > 23 || offMinutes > 59)
      return std::nullopt;
    // The sign covers hours and minutes alike: "-03:30" is -(10,800 + 1,800) = -12,600 seconds.
    offsetSeconds = sign * (offHours * 3600 + offMinutes * 60);
  } else {
    // Text without a zone is refused rather than taken as UTC or local.
    return std::nullopt;
  }
  // Anything left after the zone makes the text invalid.
  if (pos != text.size()) return std::nullopt;
  // The digits were only checked for form; the constructor checks the ranges, and its exception
  // becomes an empty result.
  try {
    DateTime result(year, month, day, hour, minute, second, Kind::Utc);
    // The offset is subtracted to reach UTC: 12:00+02:00 becomes 10:00.
    result._ticks += fraction - offsetSeconds * kTicksPerSecond;
    return result;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

double TotalDays(TimeSpan span) { return static_cast<double>(span.count()) / static_cast<double>(kTicksPerDay); }
double TotalHours(TimeSpan span) { return static_cast<double>(span.count()) / (3600.0 * kTicksPerSecond); }
double TotalSeconds(TimeSpan span) { return static_cast<double>(span.count()) / static_cast<double>(kTicksPerSecond); }

}  // namespace engine
