/*
 * Keeps the ingredient stock as records in the player data, found by each ingredient's save key,
 * and works out what can be cooked from it. Changes read a copy of a record, build a new one and
 * write it back whole; adding and subtracting both go through SetIngredientAmount, which also
 * saves. Only the catalogue lookups need the scene instance. Before the player data is loaded,
 * reads give zero counts and writes are dropped.
 */
#include "bar/IngredientStorage.h"

#include "bar/Ingredient.h"
#include "bar/IngredientsPreset.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace game {
namespace {

engine::Ref<IngredientStorage> gInstance;
// The reference is a global and does not end with a scene, so the process-wide reset has to clear
// it.
const engine::ProcessWideReset gReset{[] { gInstance.Reset(); }};

// Null before the load (see PlayerData::Loaded).
std::map<std::string, IngredientStorageData>* Records() {
  PlayerData* data = PlayerData::Loaded("IngredientStorage");
  if (!data) return nullptr;
  // The map is created on first access, so even a plain read can leave an empty map in the player
  // data.
  if (!data->FishData) data->FishData.emplace();
  return &*data->FishData;
}

void Write(const Ingredient& ingredient, const IngredientStorageData& data) {
  if (auto* records = Records()) records->insert_or_assign(ingredient.SaveKey(), data);
}

// Units per portion by ingredient, lines naming the same ingredient added together, so a
// recipe that lists one ingredient twice is never judged makeable on half its need.
std::vector<std::pair<const Ingredient*, std::int64_t>> NeedPerPortion(const IngredientStorage::Recipe& recipe) {
  std::vector<std::pair<const Ingredient*, std::int64_t>> need;
  for (const Dish::IngredientCount& line : recipe) {
    const std::string key = line.Ingredient()->SaveKey();
    // Matched by save key and not by address, because the key decides which stock record is drawn
    // on. Lines of 2 and 1 units with the same key become one need of 3.
    const auto same = std::find_if(need.begin(), need.end(),
                                   [&key](const auto& entry) { return entry.first->SaveKey() == key; });
    if (same == need.end()) {
      need.emplace_back(line.Ingredient(), line.Amount());
    } else {
      same->second += line.Amount();
    }
  }
  return need;
}

}  // namespace

engine::StaticEvent<const Ingredient&, std::int32_t> IngredientStorage::OnIngredientAdd;

bool IngredientStorage::Initialized() { return static_cast<bool>(gInstance); }

IngredientStorage& IngredientStorage::Instance() { return *gInstance; }

void IngredientStorage::Awake() {
  // The first component stays registered; a later one removes its whole game object and never
  // becomes the instance.
  if (gInstance && gInstance.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  gInstance = this;
}

const Ingredient* IngredientStorage::operator[](std::int32_t index) const {
  // The list is built anew on every call, so a loop over the catalogue is better served by calling
  // Ingredients() once.
  const std::vector<const Ingredient*> all = Ingredients();
  if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return nullptr;
  return all[static_cast<std::size_t>(index)];
}

void IngredientStorage::Set(const Ingredient& ingredient, const Data& data) { Write(ingredient, data); }

std::vector<const Ingredient*> IngredientStorage::Ingredients() const {
  return _possibleFish ? _possibleFish->Ingredients() : std::vector<const Ingredient*>{};
}

IngredientStorage::Data IngredientStorage::GetIngredientData(const Ingredient& ingredient) {
  const auto* records = Records();
  // The load writes a record for every catalogue ingredient; a missing one reads as empty.
  if (!records) return Data(&ingredient, 0, 0, 0);
  const auto found = records->find(ingredient.SaveKey());
  if (found == records->end()) return Data(&ingredient, 0, 0, 0);
  return found->second;
}

void IngredientStorage::SetIngredientAmount(const Ingredient& ingredient, std::int32_t amount,
                                            std::int32_t totalCaught) {
  const Data old = GetIngredientData(ingredient);
  // The record is replaced as a whole, so the best stars have to be carried over from the old one
  // or they would be lost.
  Write(ingredient, Data(&ingredient, amount, totalCaught, old.MaxStarsAmount));
  PlayerDataSaver::Save();
}

void IngredientStorage::AddIngredientAmount(const Ingredient& ingredient, std::int32_t amount) {
  const Data old = GetIngredientData(ingredient);
  SetIngredientAmount(ingredient, old.Amount + amount, old.TotalCaught + amount);
  // Raised after the write, so a handler that reads the record finds the new counts.
  OnIngredientAdd(ingredient, amount);
}

bool IngredientStorage::TrySetStars(const Ingredient& ingredient, std::int32_t amount) {
  const Data old = GetIngredientData(ingredient);
  // An equal rating also returns false, so true means a new best.
  if (amount <= old.MaxStarsAmount) return false;
  Write(ingredient, Data(&ingredient, old.Amount, old.TotalCaught, amount));
  return true;
}

void IngredientStorage::SubtracktFishAmount(const Ingredient& ingredient, std::int32_t amount) {
  const Data old = GetIngredientData(ingredient);
  // Taking 5 from a stock of 3 leaves 0. The total caught is passed on unchanged, since using up
  // units does not alter how many were received.
  const std::int32_t left = old.Amount > amount ? old.Amount - amount : 0;
  SetIngredientAmount(ingredient, left, old.TotalCaught);
}

bool IngredientStorage::CanCook(const Dish& dish, std::int32_t amount) { return CanCook(dish.Receip(), amount); }

bool IngredientStorage::CanCook(const Recipe& recipe, std::int32_t amount) {
  for (const auto& [ingredient, perPortion] : NeedPerPortion(recipe)) {
    // The need per portion is 64-bit, so the product is too. With 5 in stock and 2 per portion, 2
    // portions need 4 and pass, while 3 need 6 and fail. An empty recipe has nothing to check and
    // can be cooked.
    if (GetIngredientData(*ingredient).Amount < perPortion * amount) return false;
  }
  return true;
}

std::int32_t IngredientStorage::MaxCookAmount(const Dish& dish) {
  // Stays empty until a line sets a limit, which keeps "no limit" apart from a limit of 0. With
  // stocks of 7 and 9 and needs of 2 and 4, the lines allow 3 and 2 portions, so the result is 2.
  std::optional<std::int64_t> portions;
  for (const auto& [ingredient, perPortion] : NeedPerPortion(dish.Receip())) {
    // A line asking for nothing sets no limit (and must not divide by zero).
    if (perPortion <= 0) continue;
    const std::int64_t allowed = GetIngredientData(*ingredient).Amount / perPortion;
    portions = portions ? std::min(*portions, allowed) : allowed;
  }
  if (!portions) return -1;
  return static_cast<std::int32_t>(std::max<std::int64_t>(*portions, 0));
}

bool IngredientStorage::TryTakeIngredients(const Dish& dish, std::int32_t amount) {
  return TryTakeIngredients(dish.Receip(), amount);
}

bool IngredientStorage::TryTakeIngredients(const Recipe& recipe, std::int32_t amount) {
  // The whole recipe is checked before the first unit is taken, because the lines are then
  // subtracted and saved one by one with no way back. The check adds up repeated lines, so taking
  // them separately still fits the stock.
  if (!CanCook(recipe, amount)) return false;
  for (const Dish::IngredientCount& line : recipe) SubtracktFishAmount(*line.Ingredient(), line.Amount() * amount);
  return true;
}

const Ingredient* IngredientStorage::GetById(std::int32_t id) {
  // Static, so it may be called while no scene holds the component; the catalogue is reachable
  // only through the instance.
  if (!gInstance) return nullptr;
  for (const Ingredient* ingredient : gInstance->Ingredients()) {
    if (ingredient->Id() == id) return ingredient;
  }
  return nullptr;
}

}  // namespace game
