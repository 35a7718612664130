/*
 * Tests loading ingredients and dishes from JSON into the food catalogue. Ingredients are loaded
 * first, because a dish's recipe refers to them by id through the shared index. The failure tests
 * feed documents with one fault each and compare the whole message: document, path to the value,
 * and reason. The last test loads a good catalogue and checks values, defaults, and that recipe
 * pointers survive moving the preset.
 */
#include "bar/FoodCatalogueLoader.h"

#include "bar/IngredientsPreset.h"
#include "engine/data/DataTestSupport.h"

#include <gtest/gtest.h>

namespace {

const datatest::Tables& Tables() {
  // The sprites and translation keys the documents may use, built once for all tests. A name is
  // turned into its key in lower case with underscores, so "Salmon Roll" needs salmon_roll, and as
  // a dish also salmon_roll_info. The plain "salmon" has no such second key, which one case relies
  // on.
  static const datatest::Tables tables({"i_rice", "i_salmon", "d_roll"},
                                       {"salmon", "rice", "salmon_roll", "salmon_roll_info"});
  return tables;
}

// Salmon leaves out stars and weight to show the defaults; rice sets both.
constexpr const char* kIngredients = R"({"ingredients": [
    {"id": 100, "name": "Salmon", "image": "i_salmon"},
    {"id": 101, "name": "Rice", "image": "i_rice", "stars": 1, "weight": 0.5}]})";

// Three good dishes (ids 0..2) followed by `last`, so that the case sits at /dishes/3.
std::string Dishes(const std::string& last) {
  // The ids are taken in order, so a case that reuses id 1 collides with /dishes/1, while id 3 is
  // free.
  return R"({"dishes": [
      {"id": 0, "name": "Salmon Roll", "cost": 10, "icon": "d_roll", "recipe": []},
      {"id": 1, "name": "Salmon Roll", "cost": 10, "icon": "d_roll", "recipe": [{"ingredient": 100}]},
      {"id": 2, "name": "Salmon Roll", "cost": 10, "icon": "d_roll", "recipe": [{"ingredient": 101, "amount": 2}]},
      )" + last + "]}";
}

// Members are initialised in the order they are declared, and loading the ingredients uses the
// document and the index above it, so these three must keep their order. LoadDishes then resolves
// recipes through the filled index.
struct Food {
  std::unique_ptr<engine::DataDocument> ingredientDoc = datatest::Doc("data/ingredients.json", kIngredients);
  engine::IdIndex<game::Ingredient> ingredientIds{"ingredient"};
  std::vector<std::unique_ptr<game::Ingredient>> ingredients =
      game::LoadIngredients(ingredientDoc->Root(), Tables().Get(), ingredientIds);
  engine::IdIndex<game::Dish> dishIds{"dish"};

  std::vector<std::unique_ptr<game::Dish>> LoadDishes(const std::string& json) {
    const auto doc = datatest::Doc("data/dishes.json", json);
    auto dishes = game::LoadDishes(doc->Root(), Tables().Get(), ingredientIds, dishIds);
    // Reports fields the loader did not read, such as a misspelt name. It has to follow the load,
    // and a fault found while loading is reported first.
    doc->CheckAllRead();
    return dishes;
  }
};

// The dish text is a single dish object in the first test but a whole ingredients document in the
// second.
struct Case {
  const char* name;
  const char* dish;
  const char* message;
};

TEST(FoodCatalogueLoaderTest, BrokenDishesNameTheirFault) {
  // Everything but the named fault is valid, so the message can have only one cause. An index in a
  // path counts from 0: the case under test is the fourth dish, and a second recipe line is
  // /recipe/1.
  const Case cases[] = {
      {"dangling ingredient id",
       R"({"id": 3, "name": "Salmon Roll", "cost": 20, "icon": "d_roll", "recipe": [{"ingredient": 57, "amount": 1}]})",
       "data/dishes.json: /dishes/3/recipe/0/ingredient: no ingredient with id 57"},
      {"duplicate dish id", R"({"id": 1, "name": "Salmon Roll", "cost": 20, "icon": "d_roll", "recipe": []})",
       "data/dishes.json: /dishes/3/id: duplicate dish id 1 (already used at /dishes/1)"},
      {"missing field", R"({"id": 3, "name": "Salmon Roll", "icon": "d_roll", "recipe": []})",
       "data/dishes.json: /dishes/3/cost: missing required field"},
      {"wrong type", R"({"id": 3, "name": "Salmon Roll", "cost": "20", "icon": "d_roll", "recipe": []})",
       "data/dishes.json: /dishes/3/cost: expected an integer, found a string"},
      {"free dish", R"({"id": 3, "name": "Salmon Roll", "cost": 0, "icon": "d_roll", "recipe": []})",
       "data/dishes.json: /dishes/3/cost: 0 is out of range 1..100000"},
      {"bad sprite", R"({"id": 3, "name": "Salmon Roll", "cost": 20, "icon": "d_rol", "recipe": []})",
       R"(data/dishes.json: /dishes/3/icon: no sprite "d_rol")"},
      {"name without translation", R"({"id": 3, "name": "Tuna Roll", "cost": 20, "icon": "d_roll", "recipe": []})",
       R"(data/dishes.json: /dishes/3/name: no translation "tuna_roll")"},
      {"description without translation", R"({"id": 3, "name": "Salmon", "cost": 20, "icon": "d_roll", "recipe": []})",
       R"(data/dishes.json: /dishes/3/name: no translation "salmon_info")"},
      {"ingredient twice in a recipe",
       R"({"id": 3, "name": "Salmon Roll", "cost": 20, "icon": "d_roll", "recipe": [{"ingredient": 100}, {"ingredient": 100}]})",
       "data/dishes.json: /dishes/3/recipe/1/ingredient: ingredient 100 is already in this recipe; raise its amount instead"},
      {"zero amount",
       R"({"id": 3, "name": "Salmon Roll", "cost": 20, "icon": "d_roll", "recipe": [{"ingredient": 100, "amount": 0}]})",
       "data/dishes.json: /dishes/3/recipe/0/amount: 0 is out of range 1..99"},
      {"misspelt field", R"({"id": 3, "name": "Salmon Roll", "cost": 20, "icon": "d_roll", "recipe": [], "baseMenue": true})",
       "data/dishes.json: /dishes/3/baseMenue: unknown field"},
  };
  for (const Case& c : cases) {
    // A fresh catalogue for each case, so the ids 0 to 2 that every document repeats are not taken
    // for duplicates of the case before.
    Food food;
    EXPECT_EQ(datatest::ErrorOf([&] { food.LoadDishes(Dishes(c.dish)); }), c.message) << c.name;
  }
}

TEST(FoodCatalogueLoaderTest, BrokenIngredientsNameTheirFault) {
  const Case cases[] = {
      {"stars above three", R"({"ingredients": [{"id": 1, "name": "Rice", "image": "i_rice", "stars": 4}]})",
       "data/ingredients.json: /ingredients/0/stars: 4 is out of range 0..3"},
      {"weightless", R"({"ingredients": [{"id": 1, "name": "Rice", "image": "i_rice", "weight": 0}]})",
       "data/ingredients.json: /ingredients/0/weight: 0 is out of range 0.01..1000"},
      {"no image", R"({"ingredients": [{"id": 1, "name": "Rice"}]})",
       "data/ingredients.json: /ingredients/0/image: missing required field"},
      {"empty name", R"({"ingredients": [{"id": 1, "name": "", "image": "i_rice"}]})",
       "data/ingredients.json: /ingredients/0/name: empty name"},
      {"duplicate id",
       R"({"ingredients": [{"id": 1, "name": "Rice", "image": "i_rice"}, {"id": 1, "name": "Salmon", "image": "i_salmon"}]})",
       "data/ingredients.json: /ingredients/1/id: duplicate ingredient id 1 (already used at /ingredients/0)"},
  };
  for (const Case& c : cases) {
    // Every case uses id 1, so each needs an index of its own; only the last one may find it
    // taken.
    engine::IdIndex<game::Ingredient> index("ingredient");
    const auto doc = datatest::Doc("data/ingredients.json", c.dish);
    EXPECT_EQ(datatest::ErrorOf([&] { game::LoadIngredients(doc->Root(), Tables().Get(), index); }), c.message) << c.name;
  }
}

TEST(FoodCatalogueLoaderTest, LoadsRecipesDefaultsAndCatalogueOrder) {
  Food food;
  auto dishes = food.LoadDishes(
      Dishes(R"({"id": 3, "name": "Salmon Roll", "cost": 25, "cookingTime": 4.5, "icon": "d_roll", "unlocked": true,
                 "baseMenu": true, "recipe": [{"ingredient": 101, "amount": 2}, {"ingredient": 100}]})"));
  ASSERT_EQ(dishes.size(), 4u);
  const game::Dish& roll = *dishes[3];
  EXPECT_EQ(roll.BaseCost(), 25);
  EXPECT_EQ(roll.CookingTime(), 4.5f);
  EXPECT_TRUE(roll._unlocked);
  EXPECT_TRUE(roll._isInBaseMenue);
  EXPECT_EQ(roll.SaveKey(), "dish_3");
  const auto recipe = roll.Receip();
  // The recipe keeps the order of the file, rice before salmon although salmon has the lower id,
  // and the salmon line without an amount counts as 1.
  ASSERT_EQ(recipe.size(), 2u);
  EXPECT_EQ(recipe[0].Ingredient()->Name(), "Rice");
  EXPECT_EQ(recipe[0].Amount(), 2);
  EXPECT_EQ(recipe[1].Ingredient()->Id(), 100);
  EXPECT_EQ(recipe[1].Amount(), 1);
  // Unset fields keep the designer defaults.
  EXPECT_EQ(dishes[0]->CookingTime(), 3.0f);
  EXPECT_FALSE(dishes[0]->_isInBaseMenue);
  EXPECT_TRUE(dishes[0]->Receip().empty());
  EXPECT_EQ(food.ingredients[0]->Stars(), 2.0f);
  EXPECT_EQ(food.ingredients[0]->Weight(), 1.0f);
  EXPECT_EQ(food.ingredients[1]->SaveKey(), "ingredient_101");

  // Taken before the moves. Moving vectors of unique_ptr hands over ownership without moving the
  // dishes, so this address must still be the first dish in the final preset.
  const game::Dish* first = dishes[0].get();
  game::IngredientsPreset preset(std::move(food.ingredients), std::move(dishes));
  const game::IngredientsPreset moved = std::move(preset);
  ASSERT_EQ(moved.Dish().size(), 4u);
  EXPECT_EQ(moved.Dish()[0], first);
  EXPECT_EQ(moved.Ingredients()[1]->Name(), "Rice");
  // Recipes point at the ingredient objects themselves, so after both moves the roll's rice must
  // be the very object the preset now owns, not an equal one.
  EXPECT_EQ(moved.Dish()[3]->Receip()[0].Ingredient(), moved.Ingredients()[1]);
}

}  // namespace
