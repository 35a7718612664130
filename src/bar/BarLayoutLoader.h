#pragma once

#include "bar/BarLayout.h"
#include "engine/data/DataNode.h"
#include "engine/data/DataTables.h"

namespace game {

/// Reads data/levels/bar.json: "camera", "counter" (rows, seats, spawn point), "kitchen"
/// (cook, bin, walkway, player), "guests", "menuSigns", "decorations". Seats, the cook
/// and the bin must lie on the walkway and the seats far enough apart that the player's
/// reach never covers two guests of the same x; sprites must be in the sprite table.
BarLayout LoadBarLayout(const engine::DataNode& root, const engine::DataTables& tables);

}  // namespace game
