#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>

namespace game {

/// What the daily check makes of the stored renewal time and the UTC clock.
enum class DailyRenewal {
  SameDay,        ///< nothing to do
  NewDay,         ///< renew the daily quests and store now
  ClockWentBack,  ///< the stored time lies ahead of the clock: store now, renew nothing
};

/// A renewal is due when the UTC calendar date of now is later than that of the last
/// renewal. A last renewal later than now (the clock went back, or was wrong then)
/// counts as now, so the quests renew on the next real day instead of waiting for the
/// old date to come round again. An unreadable text counts as a year ago.
DailyRenewal CheckDailyRenewal(const std::optional<std::string>& lastRenewal, const engine::DateTime& utcNow);

}  // namespace game
