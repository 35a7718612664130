#pragma once

#include "dive/DiveLevel.h"
#include "scenes/DivePlayer.h"

namespace game {

/// The dive's camera: a rig that follows the diver with the level's smoothing and
/// offset, tints the water by depth (clear colour and gradient bands) and carries the
/// lens the shake moves; and the motes drifting around the diver.
void BuildDiveCamera(const DiveLevel& level, const DivePlayer& player);

}  // namespace game
