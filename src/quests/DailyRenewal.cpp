/*
 * Compares calendar dates, not elapsed hours: a renewal at 23:59 is due again at 00:00.
 */
#include "quests/DailyRenewal.h"

namespace game {

DailyRenewal CheckDailyRenewal(const std::optional<std::string>& lastRenewal, const engine::DateTime& utcNow) {
  const std::optional<engine::DateTime> parsed = lastRenewal ? engine::DateTime::TryParseIso(*lastRenewal) : std::nullopt;
  const engine::DateTime last = parsed ? *parsed : utcNow.AddDays(-365);
  // A stored 18:00 read at 09:00 on the same date is still SameDay; only a later date gives
  // ClockWentBack.
  if (last > utcNow) return last.Date() == utcNow.Date() ? DailyRenewal::SameDay : DailyRenewal::ClockWentBack;
  return last.Date() < utcNow.Date() ? DailyRenewal::NewDay : DailyRenewal::SameDay;
}

}  // namespace game
