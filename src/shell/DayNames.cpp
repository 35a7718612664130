/*
 * Maps dates and day phases to translation keys by table lookup, and cuts UTF-8 text by whole
 * characters.
 */
#include "shell/DayNames.h"

#include <array>

namespace game {

std::string DayOfWeekKey(const engine::DateTime& date) {
  // The order must follow the DayOfWeek numbering, with Sunday at 0; an index outside the table
  // throws std::out_of_range.
  static constexpr std::array<std::string_view, 7> kDays{"sunday",   "monday", "tuesday", "wednesday",
                                                         "thursday", "friday", "saturday"};
  return std::string(kDays.at(static_cast<std::size_t>(date.DayOfWeek())));
}

std::string ShortDayOfWeekKey(const engine::DateTime& date) { return DayOfWeekKey(date) + "_short"; }

std::string GameTimeKey(GameTime time) {
  static constexpr std::array<std::string_view, 4> kTimes{"morning", "afternoon", "evening", "night"};
  return std::string(kTimes.at(static_cast<std::size_t>(time)));
}

std::string FirstLetters(std::string_view text, std::size_t letters) {
  std::size_t end = 0;
  // Each pass takes a lead byte and then its continuation bytes. For "Пн", two bytes per letter,
  // one letter ends at byte 2 and two letters at byte 4.
  for (std::size_t count = 0; end < text.size() && count < letters; ++count) {
    ++end;
    // Continuation bytes (10xxxxxx) belong to the letter before them.
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) ++end;
  }
  return std::string(text.substr(0, end));
}

}  // namespace game
