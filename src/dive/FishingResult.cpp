/*
 * Groups the bag by ingredient, then measures the dive against the player record and writes new
 * discoveries and a greater depth back. The grouping comes first and needs no record, so without
 * one the depth and catch are still filled in.
 */
#include "dive/FishingResult.h"

#include "bar/DishCatalogue.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <algorithm>

namespace game {

FishingResult::FishingResult(float depth, const std::vector<const Ingredient*>& caughtFish) : _depth(depth) {
  for (const Ingredient* fish : caughtFish) {
    if (!fish) continue;
    // Kinds are told apart by address: a bag of A, B, A becomes (A, 2), (B, 1).
    const auto found = std::find_if(_caughtFish.begin(), _caughtFish.end(),
                                    [fish](const Catch& entry) { return entry.first == fish; });
    if (found == _caughtFish.end()) {
      _caughtFish.emplace_back(fish, 1);
    } else {
      ++found->second;
    }
  }

  PlayerData* record = PlayerData::Loaded("FishingResult");
  if (!record) return;
  if (DishCatalogue* dishes = DishCatalogue::Instance()) {
    for (const Dish* dish : *dishes) {
      const DishStorageData data = (*dishes)[*dish];
      if (data.Discovered || !dishes->GetDiscovered(*dish)) continue;
      dishes->Set(*dish, DishStorageData(dish, data.Level, data.CookedAmount, data.Unlocked, true, true));
      _dishOpened.push_back(dish);
    }
  }
  // Equalling the stored depth is no record.
  if (depth > record->MaxDepth) {
    record->MaxDepth = depth;
    _depthRecord = true;
  }
  PlayerDataSaver::Save();
}

}  // namespace game
