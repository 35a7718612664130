#pragma once

#include "dive/Fish.h"
#include "engine/data/DataNode.h"
#include "engine/data/DataTables.h"
#include "engine/data/IdIndex.h"

#include <memory>
#include <vector>

namespace game {

/// The fish of data/fish.json ({ "fish": [...] }), each registered in `ingredients`
/// (which already holds the plain ingredients). Loot names ingredients of the whole
/// catalogue by id, fish included, so it is resolved after every fish is registered.
std::vector<std::unique_ptr<Fish>> LoadFish(const engine::DataNode& root, const engine::DataTables& tables,
                                            engine::IdIndex<Ingredient>& ingredients);

}  // namespace game
