#pragma once

#include "dive/DiveLevel.h"
#include "engine/core/GameObject.h"

#include <functional>

namespace game {

/// The dive's sea as the player sees and touches it: the sky, the surface light,
/// the rock (floor, cliffs, boulders) as colliders and filled shapes, reefs and distant
/// rocks, bubble vents, the air barrels and the boat with its ladder.
struct DiveWorld {
  engine::GameObject* boat = nullptr;
  engine::GameObject* ladder = nullptr;
  std::vector<engine::GameObject*> barrels;
};

/// Builds the world of `level`; `climbOut` is what the boat's ladder does.
DiveWorld BuildDiveWorld(const DiveLevel& level, std::function<void()> climbOut);

/// The sprites that fill the rock on the solid side of `chain` (exported for the tests).
void FillChain(const DiveLevel::Chain& chain, engine::Transform& parent);

}  // namespace game
