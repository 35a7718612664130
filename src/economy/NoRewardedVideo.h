#pragma once

#include "economy/IRewardedVideo.h"

namespace game {

/// The ad service until a real one is wired in: every offer ends with no video.
class NoRewardedVideo : public IRewardedVideo {
 public:
  /// Logs the unavailable placement and reports NotAvailable at once.
  void Show(const std::string& placement, std::function<void(RewardedVideoResult)> onDone) override;
};

}  // namespace game
