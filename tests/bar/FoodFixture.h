#pragma once

#include "bar/Dish.h"
#include "bar/Ingredient.h"
#include "bar/IngredientStorage.h"
#include "bar/IngredientsPreset.h"
#include "dive/Fish.h"
#include "shell/CatalogueFixture.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "shell/PlayerDataLoading.h"
#include "support/RuntimeFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// A loaded player record over a small food catalogue (its dishes may be edited before
/// a scene reads them). Rice (a plain ingredient) and
/// Tuna (a fish) share id 1, so their stock records must stay apart.
class FoodTest : public RuntimeTest {
 protected:
  struct Line {
    const game::Ingredient* ingredient;
    int amount;
  };

  FoodTest() {
    rice = AddIngredient(std::make_unique<game::Ingredient>(), 1, "Rice");
    tuna = AddIngredient(std::make_unique<game::Fish>(), 1, "Tuna");
    salmon = AddIngredient(std::make_unique<game::Fish>(), 2, "Salmon");
    nori = AddIngredient(std::make_unique<game::Ingredient>(), 3, "Nori");
    tea = AddDish(0, "Tea", 5, {}, true, true);
    tunaRoll = AddDish(1, "Tuna roll", 20, {{tuna, 1}, {rice, 1}}, true, false);
    salmonNigiri = AddDish(2, "Salmon nigiri", 30, {{salmon, 2}}, true, false);
    sashimi = AddDish(3, "Tuna sashimi", 40, {{tuna, 1}}, true, false);
    miso = AddDish(4, "Miso", 10, {}, true, false);
    riceBall = AddDish(5, "Rice ball", 8, {{rice, 1}}, true, true);
    noriWrap = AddDish(6, "Nori wrap", 100, {{nori, 1}}, false, false);
    _catalogues->food = game::IngredientsPreset(std::move(_ingredients), std::move(_dishes));
    Load();
  }

  /// Ends the frame (writing what was saved in it) and reads the record back from the
  /// stored JSON text, as the next boot would.
  void Load() {
    game::PlayerDataSaver::Flush();
    game::PlayerData::Instance.reset();
    game::LoadPlayerData(_catalogues->View(), 8000);
  }

  static void SetStock(const game::Ingredient* ingredient, int amount) {
    game::IngredientStorage::SetIngredientAmount(*ingredient, amount,
                                                 game::IngredientStorage::GetIngredientData(*ingredient).TotalCaught);
  }
  static int Stock(const game::Ingredient* ingredient) {
    return game::IngredientStorage::GetIngredientData(*ingredient).Amount;
  }

  const game::IngredientsPreset& food() const { return _catalogues->food; }

  const game::Ingredient* rice;
  const game::Ingredient* tuna;
  const game::Ingredient* salmon;
  const game::Ingredient* nori;
  /// Base menu, empty recipe.
  game::Dish* tea;
  game::Dish* tunaRoll;
  game::Dish* salmonNigiri;
  game::Dish* sashimi;
  /// Empty recipe, not on the base menu.
  game::Dish* miso;
  /// Base menu, one rice.
  game::Dish* riceBall;
  /// Locked in a new save.
  game::Dish* noriWrap;

 private:
  const game::Ingredient* AddIngredient(std::unique_ptr<game::Ingredient> ingredient, int id, std::string name) {
    ingredient->_id = id;
    ingredient->_info._name = std::move(name);
    _ingredients.push_back(std::move(ingredient));
    return _ingredients.back().get();
  }
  game::Dish* AddDish(int id, std::string name, int cost, const std::vector<Line>& recipe, bool unlocked,
                            bool baseMenue) {
    auto dish = std::make_unique<game::Dish>();
    dish->_id = id;
    dish->_name = std::move(name);
    dish->_cost = cost;
    dish->_unlocked = unlocked;
    dish->_isInBaseMenue = baseMenue;
    for (const Line& line : recipe) dish->_receip.emplace_back(line.ingredient, line.amount);
    _dishes.push_back(std::move(dish));
    return _dishes.back().get();
  }

  std::unique_ptr<Catalogues> _catalogues = MakeCatalogues();
  std::vector<std::unique_ptr<game::Ingredient>> _ingredients;
  std::vector<std::unique_ptr<game::Dish>> _dishes;
};

}  // namespace test
