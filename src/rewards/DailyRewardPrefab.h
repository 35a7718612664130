#pragma once

#include "rewards/DailyReward.h"

namespace game {

/// Builds the daily reward panel on its own canvas: seven day tiles with their rewards,
/// the claim and close buttons; hidden until shown (it opens by itself when due).
DailyReward& BuildDailyRewardPanel(int sortOrder = 45);

}  // namespace game
