#pragma once

#include "dive/DiveLevel.h"

#include <vector>

namespace game {

class Fish;
class FishPresenter;
class PlayerPresenter;

/// Fills the level's fish areas with every catalogue fish, each inside its depth band,
/// and adds the manager that keeps only the fish near the camera awake.
std::vector<FishPresenter*> BuildDiveFish(const DiveLevel& level, const std::vector<const Fish*>& catalogue,
                                          PlayerPresenter* player);

/// One live fish of `fish` at `position`.
FishPresenter& SpawnFish(const Fish& fish, engine::Vector2 position);

}  // namespace game
