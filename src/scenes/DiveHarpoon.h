#pragma once

#include "dive/HarpoonRotator.h"
#include "dive/HarpoonSpear.h"
#include "dive/PlayerHarpoon.h"
#include "scenes/DivePlayer.h"

namespace game {

/// The diver's harpoon: the gun on a pivot that turns with the aim, its spear and the line.
struct DiveHarpoon {
  PlayerHarpoon* gun = nullptr;
  HarpoonSpear* spear = nullptr;
  HarpoonRotator* rotator = nullptr;
};

/// Builds the harpoon on `player` and binds it to the diver's movement and look.
DiveHarpoon BuildDiveHarpoon(const DivePlayer& player);

}  // namespace game
