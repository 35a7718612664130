#pragma once

#include "engine/core/Transform.h"

namespace game {

/// Puts the rewards on the boat hub under `root` (its canvas): the chest screen, the hat
/// screen and the daily reward panel with their buttons, and the diver wearing the hat.
void BuildRewardScreens(engine::Transform& root);

}  // namespace game
