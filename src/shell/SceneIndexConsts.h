#pragma once

namespace game {

/// Build indices of the scenes; the loading scene is 0.
struct SceneIndexConsts {
  static constexpr int LOADING = 0;
  static constexpr int BOAT = 1;
  static constexpr int DIVE = 2;
  static constexpr int SUSHI = 3;
};

}  // namespace game
