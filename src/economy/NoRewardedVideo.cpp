/*
 * Answers every video offer with NotAvailable before Show returns; an empty callback is skipped
 * after logging.
 */
#include "economy/NoRewardedVideo.h"

#include "engine/core/Log.h"

namespace game {

void NoRewardedVideo::Show(const std::string& placement, std::function<void(RewardedVideoResult)> onDone) {
  engine::Log::Info("no rewarded video available for {}", placement);
  if (onDone) onDone(RewardedVideoResult::NotAvailable);
}

}  // namespace game
