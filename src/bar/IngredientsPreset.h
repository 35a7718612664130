#pragma once

#include "bar/Dish.h"
#include "bar/Ingredient.h"

#include <memory>
#include <vector>

namespace game {

/// The food catalogue of the game: every ingredient (fish included) and every dish, in
/// catalogue order. Owns its entries; pointers to them stay valid while it lives, also
/// when it is moved.
class IngredientsPreset {
 public:
  IngredientsPreset() = default;
  IngredientsPreset(std::vector<std::unique_ptr<game::Ingredient>> ingredients,
                    std::vector<std::unique_ptr<game::Dish>> dishes)
      : _ingredients(std::move(ingredients)), _dishes(std::move(dishes)) {}

  /// A fresh list of the ingredients in catalogue order.
  std::vector<const game::Ingredient*> Ingredients() const;
  /// A fresh list of the dishes in catalogue order.
  std::vector<const game::Dish*> Dish() const;

 private:
  std::vector<std::unique_ptr<game::Ingredient>> _ingredients;
  std::vector<std::unique_ptr<game::Dish>> _dishes;
};

}  // namespace game
