#pragma once

#include "bar/Dish.h"
#include "bar/Ingredient.h"
#include "engine/data/DataNode.h"
#include "engine/data/DataTables.h"
#include "engine/data/IdIndex.h"

#include <memory>
#include <vector>

namespace game {

/// Reads the fields every ingredient has ("id", "name", "stars", "weight", "image") into
/// `ingredient` and registers it in `index`. The name must have a translation.
void ReadIngredientInfo(const engine::DataNode& entry, const engine::DataTables& tables,
                        engine::IdIndex<Ingredient>& index, Ingredient& ingredient);

/// The plain ingredients of data/ingredients.json ({ "ingredients": [...] }), each
/// registered in `index`.
std::vector<std::unique_ptr<Ingredient>> LoadIngredients(const engine::DataNode& root, const engine::DataTables& tables,
                                                         engine::IdIndex<Ingredient>& index);

/// The dishes of data/dishes.json ({ "dishes": [...] }), each registered in `index`;
/// recipes name ingredients of `ingredients` by id.
std::vector<std::unique_ptr<Dish>> LoadDishes(const engine::DataNode& root, const engine::DataTables& tables,
                                              const engine::IdIndex<Ingredient>& ingredients, engine::IdIndex<Dish>& index);

}  // namespace game
