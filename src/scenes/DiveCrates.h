#pragma once

#include "dive/Crate.h"
#include "dive/DiveLevel.h"

#include <vector>

namespace game {

class Ingredient;

/// The level's crates: a wooden box with a lid that swings open when it is used, a
/// trigger the diver swims into, and a rising gem when it held gems. `ingredients` is
/// the ingredient store's catalogue the default loot picks from.
std::vector<Crate*> BuildDiveCrates(const DiveLevel& level, const std::vector<const Ingredient*>& ingredients);

}  // namespace game
