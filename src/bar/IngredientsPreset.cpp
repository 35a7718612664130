/*
 * Hands out the catalogue's entries as plain pointers in stored order. Callers may sort or trim
 * their list without touching the catalogue, but the entries remain owned here and must not be
 * deleted.
 */
#include "bar/IngredientsPreset.h"

namespace game {

std::vector<const game::Ingredient*> IngredientsPreset::Ingredients() const {
  std::vector<const game::Ingredient*> list;
  list.reserve(_ingredients.size());
  for (const auto& ingredient : _ingredients) list.push_back(ingredient.get());
  return list;
}

std::vector<const game::Dish*> IngredientsPreset::Dish() const {
  std::vector<const game::Dish*> list;
  list.reserve(_dishes.size());
  for (const auto& dish : _dishes) list.push_back(dish.get());
  return list;
}

}  // namespace game
