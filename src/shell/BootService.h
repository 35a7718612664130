#pragma once

#include "engine/async/Task.h"

#include <functional>
#include <string>

namespace game {

/// One start-up step the loading sequence waits for after the clock: the quest
/// registry, the notifications and the main-line repair of old saves, in that order.
/// An exception from `start` ends the boot on the error screen.
struct BootService {
  /// Named in the log and on the error screen.
  std::string name;
  std::function<engine::Task<void>()> start;
};

}  // namespace game
