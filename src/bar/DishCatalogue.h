#pragma once

#include "record/DishStorageData.h"
#include "record/IngredientStorageData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

class Dish;
class IngredientsPreset;

/// The dish catalogue with the player's progress on each dish. One process-wide
/// instance, created by the player record's load; the records it reads and writes are
/// those of PlayerData::Instance, which must be loaded.
class DishCatalogue {
 public:
  /// `preset` must outlive the catalogue (the game's catalogue lives for the process).
  explicit DishCatalogue(const IngredientsPreset& preset);

  /// Creates the instance over `preset`; ignored once an instance exists.
  static void SetInstance(const IngredientsPreset& preset);
  /// The instance, or nullptr before the load.
  static DishCatalogue* Instance();

  /// The first catalogue dish with that id, or nullptr.
  const game::Dish* operator[](std::int32_t id) const;
  /// A copy of the dish's progress record.
  DishStorageData operator[](const game::Dish& dish) const;
  /// Replaces the dish's progress record as a whole; does not save (the caller does).
  void Set(const game::Dish& dish, const DishStorageData& data);

  /// The catalogue's dishes in catalogue order.
  std::vector<const game::Dish*>::const_iterator begin() const { return _dishes.begin(); }
  std::vector<const game::Dish*>::const_iterator end() const { return _dishes.end(); }

  /// True when every recipe ingredient has been received at least once (spent or not).
  bool GetDiscovered(const game::Dish& dish) const;
  /// True when every ingredient of `dish`'s recipe has a stock record in `fishData` with
  /// TotalCaught other than 0; an empty recipe is always discovered.
  static bool GetDiscovered(const game::Dish& dish, const std::map<std::string, IngredientStorageData>& fishData);
  /// The sale price at the stored level.
  std::int32_t GetBuyCost(const game::Dish& dish) const;
  /// The sale price at `level`.
  std::int32_t GetBuyCost(const game::Dish& dish, std::int32_t level) const;

 private:
  std::vector<const game::Dish*> _dishes;
};

}  // namespace game
