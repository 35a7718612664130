/*
 * Builds ingredient and dish objects from data nodes, checking names, translations and number
 * ranges as each entry is read. Ingredients have to be loaded before dishes, because a recipe line
 * finds its ingredient through the index that the first loader fills. The indexes are given plain
 * addresses of objects owned by the returned vectors, so those objects must outlive the use of an
 * index.
 */
#include "bar/FoodCatalogueLoader.h"

#include "engine/data/TranslationKeys.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

constexpr engine::ValueRange<float> kStars{0.0f, 3.0f};
constexpr engine::ValueRange<float> kWeightKg{0.01f, 1000.0f};
constexpr engine::ValueRange<int> kDishCost{1, 100000};
constexpr engine::ValueRange<float> kCookingSeconds{0.1f, 120.0f};
constexpr engine::ValueRange<int> kRecipeAmount{1, 99};

}  // namespace

void ReadIngredientInfo(const engine::DataNode& entry, const engine::DataTables& tables,
                        engine::IdIndex<Ingredient>& index, Ingredient& ingredient) {
  ingredient._id = entry.Required<int>("id", {0, 1000000});
  ingredient._info._name = entry.Required<std::string>("name");
  // Refused before a translation key is derived from the name.
  if (ingredient._info._name.empty()) entry.FailAt("name", "empty name");
  tables.texts.Require(entry.Child("name"), engine::TranslationKey(ingredient._info._name));
  // The current value is passed as the default, so an entry without stars or weight keeps the 2
  // and the 1 set in Ingredient::Info.
  ingredient._info._stars = entry.Optional<float>("stars", ingredient._info._stars, kStars);
  ingredient._info._weight = entry.Optional<float>("weight", ingredient._info._weight, kWeightKg);
  ingredient._info._image = tables.sprites.Read(entry, "image");
  index.Add(entry, "id", ingredient._id, &ingredient);
}

std::vector<std::unique_ptr<Ingredient>> LoadIngredients(const engine::DataNode& root, const engine::DataTables& tables,
                                                         engine::IdIndex<Ingredient>& index) {
  std::vector<std::unique_ptr<Ingredient>> ingredients;
  for (const engine::DataNode& entry : root.Array("ingredients")) {
    auto ingredient = std::make_unique<Ingredient>();
    ReadIngredientInfo(entry, tables, index, *ingredient);
    // Moving the unique_ptr leaves the ingredient where it is on the heap, so the address already
    // registered stays valid, also when the vector grows.
    ingredients.push_back(std::move(ingredient));
  }
  return ingredients;
}

std::vector<std::unique_ptr<Dish>> LoadDishes(const engine::DataNode& root, const engine::DataTables& tables,
                                              const engine::IdIndex<Ingredient>& ingredients, engine::IdIndex<Dish>& index) {
  std::vector<std::unique_ptr<Dish>> dishes;
  for (const engine::DataNode& entry : root.Array("dishes")) {
    auto dish = std::make_unique<Dish>();
    dish->_id = entry.Required<int>("id", {0, 1000000});
    dish->_name = entry.Required<std::string>("name");
    if (dish->_name.empty()) entry.FailAt("name", "empty name");
    const std::string key = engine::TranslationKey(dish->_name);
    tables.texts.Require(entry.Child("name"), key);
    // A dish needs two texts, one under the key of its name and one under the same key with
    // "_info" appended.
    tables.texts.Require(entry.Child("name"), key + "_info");
    dish->_cost = entry.Required<int>("cost", kDishCost);
    dish->_cookingTime = entry.Optional<float>("cookingTime", dish->_cookingTime, kCookingSeconds);
    dish->_icon = tables.sprites.Read(entry, "icon");
    dish->_unlocked = entry.Optional<bool>("unlocked", false);
    dish->_isInBaseMenue = entry.Optional<bool>("baseMenu", false);
    for (const engine::DataNode& line : entry.Array("recipe")) {
      const Ingredient& ingredient = ingredients.Resolve(line, "ingredient");
      // Compares addresses, as recipe lines point at the shared catalogue objects. A recipe
      // listing one ingredient with 1 and again with 2 units is refused; it has to be a single
      // line with 3.
      const bool repeated = std::any_of(dish->_receip.begin(), dish->_receip.end(),
                                        [&](const Dish::IngredientCount& c) { return c.Ingredient() == &ingredient; });
      if (repeated) {
        line.FailAt("ingredient", fmt::format("ingredient {} is already in this recipe; raise its amount instead", ingredient.Id()));
      }
      // A line without an amount counts as one unit.
      dish->_receip.emplace_back(&ingredient, line.Optional<int>("amount", 1, kRecipeAmount));
    }
    index.Add(entry, "id", dish->_id, dish.get());
    dishes.push_back(std::move(dish));
  }
  return dishes;
}

}  // namespace game
