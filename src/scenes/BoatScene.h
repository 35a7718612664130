#pragma once

#include "scenes/GameSetup.h"

namespace game {

/// Builds the objects of the boat scene (the Runtime calls it when the scene loads).
void BuildBoatScene(GameSetup& setup);

}  // namespace game
