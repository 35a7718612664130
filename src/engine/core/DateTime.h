#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A span of time in 100-nanosecond ticks.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A calendar date and time of day with 100-nanosecond resolution, either in UTC or
/// in the machine's local time. Values compare by their wall-clock reading, so
/// compare values of the same kind.
class DateTime {
 public:
  enum class Kind { Utc, Local };

  DateTime() = default;
  /// Wall-clock reading; throws std::invalid_argument for an impossible date.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Utc);

  static DateTime FromTicks(std::int64_t ticksSinceUnixEpoch, Kind kind);
  static DateTime FromSystemClock(std::chrono::system_clock::time_point utc, Kind kind);

  /// 100-ns ticks of the wall-clock reading since 1970-01-01 00:00.
  std::int64_t Ticks() const { return _ticks; }
  Kind kind() const { return _kind; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// Sunday 0 to Saturday 6.
  int DayOfWeek() const;
  /// The same day at midnight.
  DateTime Date() const;

  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  DateTime AddDays(double days) const;
  DateTime AddHours(double hours) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddSeconds(double seconds) const;
  DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.count(), _kind); }
  DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.count(), _kind); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }

  auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }

  /// The one text form every writer uses: UTC, ISO 8601 with seven fractional digits,
  /// "2026-12-23T06:22:09.1234567Z". Local values are converted to UTC first.
  std::string ToIsoString() const;
  /// Reads the text form back (also accepts fewer fractional digits, no fraction,
  /// and a "+hh:mm"/"-hh:mm" offset). The result is a UTC value.
  static std::optional<DateTime> TryParseIso(std::string_view text);

 private:
  std::int64_t _ticks = 0;
  Kind _kind = Kind::Utc;
};

/// Whole days between two readings as a floating span, like TimeSpan.TotalDays.
double TotalDays(TimeSpan span);
double TotalHours(TimeSpan span);
double TotalSeconds(TimeSpan span);

}  // namespace engine
