#pragma once

#include "bar/CustomerSpawner.h"
#include "bar/SushiResultView.h"
#include "engine/core/Ref.h"

namespace game {

class IRewardedVideo;

/// The evening's result screen on its own canvas over the bar, hidden until shown.
SushiResultView& BuildBarResultScreen(engine::Ref<CustomerSpawner> spawner, IRewardedVideo* rewardedVideo);

}  // namespace game
