/*
 * Stores the catch as ingredient pointers with stars and sums the weight anew on each query, so
 * there is no running total to keep in step. The bag does not own the ingredients: they must
 * outlive their entries. Changes are announced after the list is updated, so listeners that read
 * the bag see the new contents.
 */
#include "dive/PlayerInventory.h"

#include "bar/IngredientStorage.h"
#include "dive/DiveStats.h"
#include "record/PlayerDataSaver.h"

namespace game {

bool PlayerInventory::TryAddIngredient(const Ingredient& ingredient, std::int32_t stars) {
  // The new item's weight plays no part. With a limit of 100 and an overfill of 0.3, a bag at 129
  // takes an item of any weight, and one at 131 refuses even the lightest.
  if (FullOverweight()) {
    _onOverWeight.Invoke();
    return false;
  }
  _caughtFish.emplace_back(&ingredient, stars);
  _onAddFish.Invoke(ingredient);
  OnAddFish.Invoke(ingredient, stars);
  OnAddFishStatic.Invoke(ingredient, stars);
  return true;
}

void PlayerInventory::RemoveIngredient(std::size_t index) {
  if (index >= _caughtFish.size()) return;
  // Read before the erase, which destroys this entry and shifts the later ones down.
  const Ingredient* removed = _caughtFish[index].first;
  _caughtFish.erase(_caughtFish.begin() + static_cast<std::ptrdiff_t>(index));
  _onRemoveFish.Invoke(removed);
}

void PlayerInventory::ClearInventory() {
  _caughtFish.clear();
  _onRemoveFish.Invoke(nullptr);
}

void PlayerInventory::SaveFish() {
  for (const auto& [ingredient, stars] : _caughtFish) {
    IngredientStorage::AddIngredientAmount(*ingredient, 1);
    IngredientStorage::TrySetStars(*ingredient, stars);
  }
  _caughtFish.clear();
  PlayerDataSaver::Save();
}

std::vector<const Ingredient*> PlayerInventory::CaughtFish() const {
  std::vector<const Ingredient*> fish;
  fish.reserve(_caughtFish.size());
  for (const auto& entry : _caughtFish) fish.push_back(entry.first);
  return fish;
}

float PlayerInventory::TotalWeight() const {
  float total = 0;
  for (const auto& entry : _caughtFish) total += entry.first->Weight();
  return total;
}

float PlayerInventory::MaxWeight() const { return BagCapacity(); }

bool PlayerInventory::FullOverweight() const {
  const float limit = MaxWeight();
  return TotalWeight() > limit + limit * _maxOverweight;
}

float PlayerInventory::WeightFraction() const {
  const float limit = MaxWeight();
  return limit > 0 ? TotalWeight() / limit : 0.0f;
}

}  // namespace game
