#pragma once

#include "scenes/GameSetup.h"

namespace game {

/// Builds the objects of the loading scene (the Runtime calls it when the scene loads).
void BuildLoadingScene(GameSetup& setup);

}  // namespace game
