/*
 * Supplies the crate's loot rules: a randomly bounded item count and a filter for ingredients
 * already caught.
 */
#include "dive/CrateLoot.h"

#include "bar/IngredientStorage.h"

namespace game {

int CrateLootCount(const std::function<int()>& drawBound) {
  int count = 0;
  for (;;) {
    const int bound = drawBound();
    // Bounds drawn as 3 then 2 give 2 items: 1 is below 3, then 2 reaches 2. The count is at least
    // 1 even for a bound of zero.
    if (++count >= bound) return count;
  }
}

std::vector<const Ingredient*> CaughtIngredients(const std::vector<const Ingredient*>& store) {
  std::vector<const Ingredient*> caught;
  for (const Ingredient* ingredient : store)
    if (ingredient && IngredientStorage::GetIngredientData(*ingredient).TotalCaught >= 1) caught.push_back(ingredient);
  return caught;
}

}  // namespace game
