#pragma once

#include <string>
#include <vector>

namespace game {

class Ingredient;

/// One dish of the food catalogue: a recipe of ingredient amounts with a base price and
/// a cooking time. Designer data, read-only once loaded.
class Dish {
 public:
  /// One recipe line.
  class IngredientCount {
   public:
    IngredientCount(const game::Ingredient* ingredient, int amount) : _ingredient(ingredient), _amount(amount) {}
    /// The catalogue entry; owned by the catalogue.
    const game::Ingredient* Ingredient() const { return _ingredient; }
    /// Units of the ingredient per portion.
    int Amount() const { return _amount; }

   private:
    const game::Ingredient* _ingredient;
    int _amount;
  };

  int Id() const { return _id; }
  const std::string& Name() const { return _name; }
  /// Price in gold at level 0.
  int BaseCost() const { return _cost; }
  /// Seconds.
  float CookingTime() const { return _cookingTime; }
  /// Sprite name.
  const std::string& Icon() const { return _icon; }
  /// A copy of the recipe; empty means the dish needs nothing and has no limit.
  std::vector<IngredientCount> Receip() const { return _receip; }
  /// Key of the dish's progress record in the player record: "dish_{id}".
  std::string SaveKey() const;

  /// Unlocked in a new save.
  bool _unlocked = false;
  /// Always on the bar's base menu.
  bool _isInBaseMenue = false;
  /// Unique among dishes.
  int _id = 0;
  std::string _name;
  int _cost = 0;
  float _cookingTime = 3;
  std::string _icon;
  std::vector<IngredientCount> _receip;
};

}  // namespace game
