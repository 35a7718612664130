#pragma once

#include "engine/core/DateTime.h"
#include "record/DailyRewardData.h"

#include <cstdint>

namespace game {

/// Days in the login reward's cycle.
inline constexpr int kDailyRewardDays = 7;

/// How one day tile of the daily reward panel looks.
struct DailyRewardTile {
  bool claimed = false;
  /// The outlined day: the one to claim now, or the last claimed one.
  bool current = false;
};

/// True when more than 24 hours have passed since the stored claim. A claim time later
/// than `utcNow` counts as `utcNow`. False when the time does not parse.
bool DailyClaimDue(const DailyRewardData& data, const engine::DateTime& utcNow);

/// Moves a claim time that lies after `utcNow` back to `utcNow` (the clock was set back or
/// was wrong at the claim), so the reward is due a day from now rather than possibly
/// years later. True when the record changed.
bool ClampClaimTime(DailyRewardData& data, const engine::DateTime& utcNow);

/// Tile `day` (0-based) for the stored index, with or without the claim button shown.
DailyRewardTile DailyRewardTileState(std::int32_t lastClaimedIndex, bool claimButtonShown, int day);

/// The record after a claim at `utcNow`: the next day of the cycle, 6 wrapping to 0.
DailyRewardData NextClaim(const DailyRewardData& data, const engine::DateTime& utcNow);

/// Claims the next day on the player record at `utcNow`, pays its reward and saves the
/// record with both, so a quit right after a level reward cannot pay it twice.
/// Returns the claimed index.
std::int32_t ClaimDailyReward(const engine::DateTime& utcNow);

/// Pays the reward of day `index`: gems, gold or one equipment level. Logs
/// "INAPPROPRIATE CLAIM INDEX GIVEN" for any other index.
void PayDailyReward(std::int32_t index);

}  // namespace game
