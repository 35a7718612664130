/*
 * Keeps what the bar can serve in two tables: a base menu built once in Awake, and an evening menu
 * that is filled by FillMenue or AddToMenue and emptied by ClearMenue. Menue() joins them for
 * readers. Serving tries the evening menu first, then the base dishes, and takes the ingredients
 * at the moment of choosing. EndEvent charges spoilage from the same tables, so it has to run
 * before the evening menu is cleared.
 */
#include "bar/DishStorage.h"

#include "bar/Dish.h"
#include "bar/IngredientStorage.h"
#include "bar/MenuRules.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// The hook is static and would otherwise carry a callback past the reset.
const engine::ProcessWideReset gReset{[] { DishStorage::ActiveFoodQuestDishes = nullptr; }};

MenueTable::iterator Find(MenueTable& table, const Dish& dish) {
  return std::find_if(table.begin(), table.end(), [&dish](const MenueEntry& entry) { return entry.dish == &dish; });
}

// Tries the dishes in uniformly random order, each once; the first whose ingredients
// could be taken is returned.
const Dish* TakeRandomMakeable(std::vector<const Dish*> candidates) {
  while (!candidates.empty()) {
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
    const Dish* dish = candidates[pick];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    // Stops at the first success, so only one dish's ingredients are taken; a refused dish is
    // already out of the list.
    if (IngredientStorage::TryTakeIngredients(*dish, 1)) return dish;
  }
  return nullptr;
}

}  // namespace

std::function<std::vector<std::int32_t>()> DishStorage::ActiveFoodQuestDishes;

void DishStorage::Awake() {
  const DishCatalogue* catalogue = DishCatalogue::Instance();
  if (!catalogue) {
    engine::Log::Error("DishStorage: the dish catalogue is not loaded; the bar offers nothing");
    return;
  }
  std::vector<std::pair<const Dish*, std::int64_t>> keyed;
  for (const Dish* dish : *catalogue) {
    keyed.emplace_back(dish, DisplayKey(*dish, (*catalogue)[*dish], IngredientStorage::CanCook(*dish, 1),
                                        catalogue->GetBuyCost(*dish)));
  }
  _dishList = StableSortedByKey(std::move(keyed), false);
  for (const Dish* dish : _dishList) {
    // The -1 marks a dish without a portion count; TryServeRandomDish tests initial for it.
    if (dish->_isInBaseMenue) _baseMenue.push_back({dish, -1, -1});
  }
  ClearMenue();
}

void DishStorage::Start() {
  if (_menuEverythingOnStart) FillMenue();
}

void DishStorage::FillMenue() {
  const DishCatalogue* catalogue = DishCatalogue::Instance();
  if (!catalogue) return;
  const std::vector<std::int32_t> asked = ActiveFoodQuestDishes ? ActiveFoodQuestDishes() : std::vector<std::int32_t>{};
  std::vector<std::pair<const Dish*, std::int64_t>> keyed;
  for (const Dish* dish : *catalogue) {
    // Base dishes are already offered through the other table and would appear twice in Menue().
    if (dish->_isInBaseMenue || !IngredientStorage::CanCook(*dish, 1)) continue;
    const bool askedByQuest = std::find(asked.begin(), asked.end(), dish->Id()) != asked.end();
    keyed.emplace_back(dish, AutoFillKey(catalogue->GetBuyCost(*dish), askedByQuest));
  }
  const std::vector<const Dish*> chosen = StableSortedByKey(std::move(keyed), true);
  // A negative limit becomes 0 before the unsigned cast. With 7 dishes and a limit of 4, the first
  // 4 are added.
  const std::size_t count = std::min(chosen.size(), static_cast<std::size_t>(std::max(_maxDishToServe, 0)));
  // AddToMenue itself takes no stock, so dishes sharing an ingredient can together promise more
  // than there is; serving settles it by taking ingredients.
  for (std::size_t i = 0; i < count; ++i) AddToMenue(*chosen[i], IngredientStorage::MaxCookAmount(*chosen[i]));
}

// A maximum of 0 removes the dish. A dish already listed gets both counts replaced, not added up,
// and the update event is raised even if nothing was there to remove.
void DishStorage::AddToMenue(const Dish& dish, std::int32_t maxToCook) {
  const auto entry = Find(_menue, dish);
  if (maxToCook == 0) {
    if (entry != _menue.end()) _menue.erase(entry);
  } else if (entry != _menue.end()) {
    *entry = {&dish, maxToCook, maxToCook};
  } else {
    _menue.push_back({&dish, maxToCook, maxToCook});
  }
  _onMenueUpdate(dish);
}

void DishStorage::RemoveFromoMenue(const Dish& dish) {
  const auto entry = Find(_menue, dish);
  if (entry == _menue.end()) return;
  _menue.erase(entry);
  _onMenueUpdate(dish);
}

// Unlike the single-dish calls, this raises no _onMenueUpdate.
void DishStorage::ClearMenue() { _menue.clear(); }

bool DishStorage::TryServeRandomDish(const Dish*& dish) {
  std::vector<const Dish*> candidates;
  for (const MenueEntry& entry : _menue) {
    if (entry.remaining > 0 || entry.initial == -1) candidates.push_back(entry.dish);
  }
  if (const Dish* fromMenue = TakeRandomMakeable(std::move(candidates))) {
    // The dish came from this table, so Find has an entry to return. A count of 1 drops to 0,
    // which rules the dish out next time.
    --Find(_menue, *fromMenue)->remaining;
    dish = fromMenue;
    return true;
  }
  std::vector<const Dish*> baseDishes;
  for (const MenueEntry& entry : _baseMenue) baseDishes.push_back(entry.dish);
  // Base dishes have no count to lower, only ingredients to run out of; on failure the caller's
  // pointer becomes null.
  dish = TakeRandomMakeable(std::move(baseDishes));
  return dish != nullptr;
}

void DishStorage::EndEvent() {
  for (const auto& [ingredient, units] : SpoilageDemand(Menue())) {
    if (units > 0) IngredientStorage::SubtracktFishAmount(*ingredient, units);
  }
}

MenueTable DishStorage::Menue() const {
  MenueTable all = _baseMenue;
  all.insert(all.end(), _menue.begin(), _menue.end());
  return all;
}

void DishStorage::OnGameTimeChanged(const engine::DateTime& /*date*/, GameTime time) {
  // Only the evening's entries go; the base menu stays.
  if (time == GameTime::Evening) ClearMenue();
}

}  // namespace game
