#pragma once

#include "bar/Dish.h"
#include "record/IngredientStorageData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <vector>

namespace game {

class Ingredient;
class IngredientsPreset;

/// The player's ingredient stock. A scene component holding the catalogue; one at a
/// time (a second one destroys its own object). The static operations work on the
/// records of PlayerData::Instance, which must be loaded, and take catalogue entries.
class IngredientStorage : public engine::Behaviour {
 public:
  using Data = IngredientStorageData;
  using Recipe = std::vector<Dish::IngredientCount>;

  /// Raised after every AddIngredientAmount, with the ingredient and the units added.
  static engine::StaticEvent<const Ingredient&, std::int32_t> OnIngredientAdd;

  static bool Initialized();
  /// The single instance; only while Initialized().
  static IngredientStorage& Instance();

  /// The catalogue ingredient at `index` in catalogue order, or nullptr out of range.
  const Ingredient* operator[](std::int32_t index) const;
  /// A copy of the ingredient's stock record.
  Data operator[](const Ingredient& ingredient) const { return GetIngredientData(ingredient); }
  /// Replaces the ingredient's stock record as a whole; does not save.
  void Set(const Ingredient& ingredient, const Data& data);
  /// The catalogue's ingredients in catalogue order.
  std::vector<const Ingredient*> Ingredients() const;

  static Data GetIngredientData(const Ingredient& ingredient);
  /// Writes both counts (keeping the best stars) and saves the player record.
  static void SetIngredientAmount(const Ingredient& ingredient, std::int32_t amount, std::int32_t totalCaught);
  /// Stock and units ever received both grow by `amount`; saves, then raises OnIngredientAdd.
  static void AddIngredientAmount(const Ingredient& ingredient, std::int32_t amount);
  /// Keeps `amount` as the best star rating when it beats the stored one; does not save.
  static bool TrySetStars(const Ingredient& ingredient, std::int32_t amount);
  /// Lowers the stock by `amount` but never below 0; saves.
  static void SubtracktFishAmount(const Ingredient& ingredient, std::int32_t amount);
  /// Whether the stock covers `amount` portions.
  static bool CanCook(const Dish& dish, std::int32_t amount);
  static bool CanCook(const Recipe& recipe, std::int32_t amount);
  /// Portions the stock allows, at least 0; −1 when nothing in the recipe limits it
  /// (an empty recipe).
  static std::int32_t MaxCookAmount(const Dish& dish);
  /// Takes the ingredients of `amount` portions, all or nothing; one save per recipe line.
  static bool TryTakeIngredients(const Dish& dish, std::int32_t amount);
  static bool TryTakeIngredients(const Recipe& recipe, std::int32_t amount);
  /// The first catalogue ingredient with that id, or nullptr (also without an instance).
  static const Ingredient* GetById(std::int32_t id);

  void Awake() override;

  /// The food catalogue; set by the scene, must outlive the component.
  const IngredientsPreset* _possibleFish = nullptr;
};

}  // namespace game
