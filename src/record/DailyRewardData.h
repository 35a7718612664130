#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace game {

/// The seven-day login reward's claim state, kept in PlayerData::DailyReward.
class DailyRewardData {
 public:
  DailyRewardData() = default;
  /// An index of 7 or more wraps to index % 7; the date is kept as its ISO text.
  DailyRewardData(std::int32_t lastClaimedIndex, const engine::DateTime& date)
      : LastClaimedIndex(lastClaimedIndex < 7 ? lastClaimedIndex : lastClaimedIndex % 7),
        _claimedTime(date.ToIsoString()) {}

  /// The claim time, when its text parses.
  std::optional<engine::DateTime> TryGetDate() const {
    return _claimedTime ? engine::DateTime::TryParseIso(*_claimedTime) : std::nullopt;
  }
  /// The stored text of the claim time; null in a record that was never set.
  const std::optional<std::string>& ClaimedTimeText() const { return _claimedTime; }

  /// Index 0..6 of the last claimed day, -1 before the first claim.
  std::int32_t LastClaimedIndex = 0;

  /// The stored members (see engine::JsonRecord), read as stored with no rule applied.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& member) {
    member("last_claimed_index", self.LastClaimedIndex);
    member("claimed_time", self._claimedTime);
  }

 private:
  std::optional<std::string> _claimedTime;
};

}  // namespace game
