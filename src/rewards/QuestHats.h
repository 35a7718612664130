#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

/// The achievement table: which hat each achievement of the player record grants.
class QuestHats {
 public:
  static constexpr int UNICORN = 73;
  static constexpr int LEPRECHAUN = 49;
  static constexpr int BACHELOR = 5;
  static constexpr int BUNNY_EARS = 11;
  static constexpr int SPIKES = 77;
  static constexpr int PAPERBAG = 57;
  static constexpr int CHEF = 15;
  static constexpr int SHARK = 72;
  static constexpr int RICE = 63;
  static constexpr int MUSHROOM = 55;
  static constexpr int DIVING_HELM = 25;
  static constexpr int SLEEPY = 73;
  static constexpr int EXECUTIONER = 28;
  static constexpr int PIRATE = 60;
  static constexpr int rHAT = 66;
  static constexpr int TINFOIL = 79;
  static constexpr int COIN = 17;
  static constexpr int MINER = 52;
  static constexpr int CYLINDER = 21;

  /// Hat id -> whether its achievement is reached; hats are granted in this order.
  static const std::vector<std::pair<int, std::function<bool()>>>& Conditions();

  /// Every hat not yet owned whose achievement is reached is unlocked at once and queued
  /// as a hat chest; then the hat chest queue is shown. Run when the hat screen opens,
  /// after every equipment upgrade and after a gem exchange.
  static void TryUnlockHats();
};

}  // namespace game
