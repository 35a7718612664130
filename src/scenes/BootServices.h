#pragma once

#include "scenes/GameSetup.h"
#include "shell/BootService.h"

#include <vector>

namespace game {

/// The services the loading sequence starts after the clock, in order: the quest
/// registry, the local notifications, then the main-line repair of old saves. Until
/// those systems exist each is a stand-in that completes at once; replace an entry's
/// `start` here when its system lands (the names are what the log and the error screen
/// show).
std::vector<BootService> MakeBootServices(const GameSetup& setup);

}  // namespace game
