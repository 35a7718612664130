#pragma once

#include "scenes/GameSetup.h"

namespace game {

/// Builds the objects of the sushi bar scene (the Runtime calls it when the scene loads).
void BuildBarScene(GameSetup& setup);

}  // namespace game
