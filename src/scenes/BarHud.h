#pragma once

#include "bar/CustomerSpawner.h"
#include "engine/core/Ref.h"
#include "scenes/BarWorld.h"

#include <functional>

namespace game {

class IRewardedVideo;

/// What the HUD needs from the scene around it.
struct BarHudLinks {
  engine::Ref<CustomerSpawner> spawner;
  BarWorld world;
  /// The evening phase stands.
  std::function<bool()> isEvening;
  /// Leaves for the boat without an evening.
  std::function<void()> exitToBoat;
  /// Not owned; outlives the scene.
  IRewardedVideo* rewardedVideo = nullptr;
};

/// The bar's screen: the evening's counters and timer, the countdown, the hold-to-open
/// and hold-to-leave buttons, the use and trash buttons, the carried dish, and the
/// result screen over everything. Returns the HUD object the flow hides for quest guests.
engine::GameObject& BuildBarHud(const BarHudLinks& links);

}  // namespace game
