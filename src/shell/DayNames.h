#pragma once

#include "engine/core/DateTime.h"
#include "shell/GameTime.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// The translation key of the date's day of the week: its English name in lower case
/// ("monday" ... "sunday").
std::string DayOfWeekKey(const engine::DateTime& date);
/// The translation key of the date's day of the week as written short ("monday_short":
/// "Mon", "Пн"): the first letters of a name are not its abbreviation in every language.
std::string ShortDayOfWeekKey(const engine::DateTime& date);
/// The translation key of a phase of the day ("morning", "afternoon", "evening", "night").
std::string GameTimeKey(GameTime time);
/// The first `letters` characters (not bytes) of UTF-8 `text`; all of it when shorter.
std::string FirstLetters(std::string_view text, std::size_t letters);

}  // namespace game
