#pragma once

#include "rewards/HatsAndSkinsView.h"

namespace game {

/// Builds the hat screen on its own canvas, closed (its object inactive until Open).
HatsAndSkinsView& BuildHatScreen(int sortOrder = 40);

}  // namespace game
