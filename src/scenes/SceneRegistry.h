#pragma once

#include "scenes/GameSetup.h"

namespace game {

/// The game's four scenes: 0 loading, 1 boat, 2 dive, 3 bar.
class SceneRegistry {
 public:
  /// Registers the builders with the current Runtime (over `setup`, which must outlive
  /// it) and logs "scene loaded: <index> <name>" for every load.
  static void Register(GameSetup& setup);
};

}  // namespace game
