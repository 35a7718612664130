#pragma once

namespace game {

/// Physics layers of the dive: the spear flies through the diver who shot it.
struct DiveLayers {
  static constexpr int kDiver = 8;
  static constexpr int kSpear = 9;
  static constexpr int kFish = 10;
};

}  // namespace game
