#pragma once

#include "dive/DiveLevel.h"
#include "dive/Fish.h"
#include "engine/data/DataNode.h"
#include "engine/data/DataTables.h"

#include <vector>

namespace game {

/// The dive's level from data/levels/dive.json. Every tuning section may carry a "why"
/// object of one-line reasons keyed by its members' names.
DiveLevel LoadDiveLevel(const engine::DataNode& root, const engine::DataTables& tables);

/// Fails (at the level's "areas") when some fish of the catalogue has no area holding
/// fish at any depth of its range, so every fish can live somewhere in the sea.
void CheckFishDepths(const DiveLevel& level, const engine::DataNode& root, const std::vector<const Fish*>& fish);

}  // namespace game
