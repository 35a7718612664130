#pragma once

#include "support/GameDriver.h"

namespace test {

/// The daily reward opens by itself on a boat where a claim is due: claims it, if it
/// is there, and closes the panel.
inline void DismissTheDailyReward(GameDriver& game) {
  game.RunFrames(2);
  if (!game.Shows(GameDriver::T("daily_reward_title"))) return;
  if (game.Shows(GameDriver::T("claim"))) game.Tap(GameDriver::T("claim"));
  game.Tap(GameDriver::T("close"));
}

}  // namespace test
