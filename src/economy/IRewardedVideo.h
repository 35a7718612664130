#pragma once

#include <functional>
#include <string>

namespace game {

/// How a rewarded-video offer ended.
enum class RewardedVideoResult { Watched, Closed, NotAvailable };

/// The ad service as the economy sees it: offer a video, learn whether it earned the reward.
class IRewardedVideo {
 public:
  virtual ~IRewardedVideo() = default;
  /// Offers a video under `placement`; `onDone` runs exactly once, possibly before
  /// Show returns. Only Watched earns the reward.
  virtual void Show(const std::string& placement, std::function<void(RewardedVideoResult)> onDone) = 0;
};

}  // namespace game
