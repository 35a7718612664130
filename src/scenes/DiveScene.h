#pragma once

#include "scenes/GameSetup.h"

namespace game {

/// Builds the objects of the dive scene (the Runtime calls it when the scene loads).
void BuildDiveScene(GameSetup& setup);

}  // namespace game
