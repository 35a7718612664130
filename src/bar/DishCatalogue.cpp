/*
 * Joins the fixed dish list with the player's progress. The dish pointers are copied once from the
 * preset, while progress is looked up in the loaded player record on each call, so no copy of it
 * here can go stale. Dish::SaveKey() links the two sides.
 */
#include "bar/DishCatalogue.h"

#include "bar/Dish.h"
#include "bar/DishPricing.h"
#include "bar/Ingredient.h"
#include "bar/IngredientsPreset.h"
#include "engine/core/ProcessWide.h"
#include "record/PlayerData.h"

#include <memory>

namespace game {
namespace {

std::unique_ptr<DishCatalogue> gInstance;
// Dropping the instance lets SetInstance build one again; while one exists, further presets are
// ignored.
const engine::ProcessWideReset gReset{[] { gInstance.reset(); }};

// Null before the load (see PlayerData::Loaded).
std::map<std::string, DishStorageData>* Records() {
  PlayerData* data = PlayerData::Loaded("DishCatalogue");
  if (!data) return nullptr;
  // Created empty on first use, so a non-null result can be read and written directly.
  if (!data->DishData) data->DishData.emplace();
  return &*data->DishData;
}

}  // namespace

DishCatalogue::DishCatalogue(const IngredientsPreset& preset) : _dishes(preset.Dish()) {}

void DishCatalogue::SetInstance(const IngredientsPreset& preset) {
  if (!gInstance) gInstance = std::make_unique<DishCatalogue>(preset);
}

DishCatalogue* DishCatalogue::Instance() { return gInstance.get(); }

const Dish* DishCatalogue::operator[](std::int32_t id) const {
  for (const game::Dish* dish : _dishes) {
    if (dish->Id() == id) return dish;
  }
  return nullptr;
}

DishStorageData DishCatalogue::operator[](const game::Dish& dish) const {
  const auto* records = Records();
  // The load writes a record for every catalogue dish; a missing one reads as new.
  const DishStorageData fresh(&dish, 0, 0, dish._unlocked, false, false);
  if (!records) return fresh;
  const auto found = records->find(dish.SaveKey());
  return found == records->end() ? fresh : found->second;
}

void DishCatalogue::Set(const game::Dish& dish, const DishStorageData& data) {
  // Without a loaded record the write is dropped silently.
  if (auto* records = Records()) records->insert_or_assign(dish.SaveKey(), data);
}

bool DishCatalogue::GetDiscovered(const game::Dish& dish) const {
  const PlayerData* data = PlayerData::Loaded("DishCatalogue");
  // With no fish data the empty map leaves only dishes with an empty recipe discovered.
  if (!data || !data->FishData) return GetDiscovered(dish, {});
  return GetDiscovered(dish, *data->FishData);
}

bool DishCatalogue::GetDiscovered(const game::Dish& dish, const std::map<std::string, IngredientStorageData>& fishData) {
  for (const Dish::IngredientCount& line : dish.Receip()) {
    const auto record = fishData.find(line.Ingredient()->SaveKey());
    if (record == fishData.end() || record->second.TotalCaught == 0) return false;
  }
  return true;
}

// A base cost of 15 at stored level 1 gives 22.5, which rounds to the even 22.
std::int32_t DishCatalogue::GetBuyCost(const game::Dish& dish) const { return GetBuyCost(dish, (*this)[dish].Level); }

std::int32_t DishCatalogue::GetBuyCost(const game::Dish& dish, std::int32_t level) const {
  return game::GetBuyCost(dish, level);
}

}  // namespace game
