#pragma once

#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

/// One bar evening as kept in PlayerData::SushiResults (at most seven, oldest first).
class SushiResult {
 public:
  SushiResult() = default;
  /// `served`: ids of the served dishes in serving order; `revenue` in gold, before any multiplier.
  SushiResult(engine::DateTime date, std::vector<std::int32_t> served, std::int32_t lostCount, std::int32_t revenue)
      : _date(date), _lostCount(lostCount), _revenue(revenue), _servedItems(std::move(served)) {}

  /// The in-game date of the evening.
  const engine::DateTime& Date() const { return _date; }
  /// The served dishes; none for a stored evening without the list.
  const std::vector<std::int32_t>& ServedItems() const {
    static const std::vector<std::int32_t> none;
    return _servedItems ? *_servedItems : none;
  }
  std::int32_t ServedCount() const { return static_cast<std::int32_t>(ServedItems().size()); }
  /// Customers that left without being served.
  std::int32_t LostCount() const { return _lostCount; }
  std::int32_t Revenue() const { return _revenue; }
  /// "MM.DD", month first.
  std::string GetDateString() const { return fmt::format("{:02}.{:02}", _date.Month(), _date.Day()); }

  /// The stored members (see engine::JsonRecord).
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& member) {
    member("date", self._date);
    member("lost_count", self._lostCount);
    member("revenue", self._revenue);
    member("servedItems", self._servedItems);
  }

 private:
  engine::DateTime _date;
  std::int32_t _lostCount = 0;
  std::int32_t _revenue = 0;
  // Null when a stored evening had no list: it is written back as null.
  std::optional<std::vector<std::int32_t>> _servedItems;
};

}  // namespace game
