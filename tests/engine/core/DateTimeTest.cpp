/*
 * Checks DateTime's ISO text, calendar fields and arithmetic against fixed UTC moments, down to
 * the single tick.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeTest, IsoTextRoundTripsToTheSameTick) {
  // Seven fraction digits make a tick 100 ns, so 1234567 ticks print as .1234567.
  const engine::DateTime value = engine::DateTime(2026, 12, 23, 6, 22, 9) + engine::TimeSpan(1234567);
  EXPECT_EQ(value.ToIsoString(), "2026-12-23T06:22:09.1234567Z");
  EXPECT_EQ(engine::DateTime::TryParseIso(value.ToIsoString()), value);
}

TEST(DateTimeTest, ParsesOffsetsAndShortFractionsAndRejectsGarbage) {
  const engine::DateTime expected(2027, 1, 1, 1, 0, 0);
  // 03:00 at two hours ahead of UTC is 01:00 UTC.
  EXPECT_EQ(engine::DateTime::TryParseIso("2027-01-01T03:00:00+02:00"), expected);
  // A short fraction is scaled: .5 is 5,000,000 ticks, not 5.
  EXPECT_EQ(engine::DateTime::TryParseIso("2027-01-01T01:00:00.5Z"), expected + engine::TimeSpan(5'000'000));
  for (const char* bad : {"", "2027-01-01", "2027-02-30T00:00:00Z", "2027-01-01T00:00:00", "yesterday",
                          "2027-01-01T00:00:00Zjunk"})
    EXPECT_FALSE(engine::DateTime::TryParseIso(bad).has_value()) << bad;
}

TEST(DateTimeTest, CalendarFieldsAndArithmetic) {
  // 2028 is a leap year, so an hour past 23:30 lands on 29 February.
  const engine::DateTime leap(2028, 2, 28, 23, 30, 0);
  const engine::DateTime next = leap.AddHours(1);
  EXPECT_EQ(next.Month(), 2);
  EXPECT_EQ(next.Day(), 29);
  EXPECT_EQ(next.Hour(), 0);
  EXPECT_EQ(next.Minute(), 30);
  EXPECT_EQ(next.Date(), engine::DateTime(2028, 2, 29));
  EXPECT_DOUBLE_EQ(engine::TotalDays(leap.AddDays(-365) - leap), -365.0);
  EXPECT_EQ(engine::DateTime(1969, 12, 31, 12).Day(), 31);
  EXPECT_THROW(engine::DateTime(2027, 13, 1), std::invalid_argument);
}

}  // namespace
