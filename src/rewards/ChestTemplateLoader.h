#pragma once

#include "bar/Ingredient.h"
#include "engine/data/DataNode.h"
#include "engine/data/IdIndex.h"
#include "rewards/ChestTemplate.h"
#include "rewards/SkinsData.h"

namespace game {

/// One chest template:
/// { "type": "Rare", "choseOnlyOne": false, "money": [x, y], "gems": [x, y],
///   "fishAmount": [x, y], "importantFish": [ids], "hatsAmount": [x, y], "importantHats": [ids] }
/// with every member but "type" optional. Ingredient ids must be in `ingredients`, hat
/// ids in `hats` (entry 0 is no hat and cannot be given).
ChestTemplate LoadChestTemplate(const engine::DataNode& entry, const engine::IdIndex<Ingredient>& ingredients,
                                const SkinsData& hats);

}  // namespace game
