#pragma once

#include <functional>
#include <vector>

namespace game {

class Ingredient;

/// How many items a crate's default loot holds: before each item a new bound is drawn
/// (1..3 from `drawBound`), and the items stop once their number reaches the bound drawn
/// last. So 1 item comes with probability 1/3, 2 with 4/9 and 3 with 2/9.
int CrateLootCount(const std::function<int()>& drawBound);

/// The ingredients of `store` the player has received at least once, in its order.
std::vector<const Ingredient*> CaughtIngredients(const std::vector<const Ingredient*>& store);

}  // namespace game
