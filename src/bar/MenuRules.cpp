/*
 * Holds the menu calculations: sort keys for dishes, the sort itself, the ingredients lost with
 * unsold portions and the text of a menu sign. Nothing here changes stored state; stock results,
 * prices and records come in as arguments. Callers pair each dish with its key and pass the pairs
 * to StableSortedByKey, ascending for DisplayKey and descending for AutoFillKey.
 */
#include "bar/MenuRules.h"

#include "bar/Dish.h"
#include "record/DishStorageData.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::int64_t kBaseMenueKey = -9999;
constexpr std::int64_t kUnknownDishKey = 10000;
constexpr std::int64_t kQuestBonus = 10000;

}  // namespace

// The order of the tests matters: a base-menu dish gets its key even when it is locked. Makeable
// dishes at 50 and 80 get -50 and -80 and an unmakeable one at 30 gets 30, so ascending order
// gives 80, 50, 30.
std::int64_t DisplayKey(const Dish& dish, const DishStorageData& record, bool canCookOne, std::int32_t buyCost) {
  if (dish._isInBaseMenue) return kBaseMenueKey;
  if (!record.Discovered || !record.Unlocked) return kUnknownDishKey;
  return canCookOne ? -std::int64_t{buyCost} : std::int64_t{buyCost};
}

std::int64_t AutoFillKey(std::int32_t buyCost, bool askedByQuest) {
  return std::int64_t{buyCost} + (askedByQuest ? kQuestBonus : 0);
}

std::vector<const Dish*> StableSortedByKey(std::vector<std::pair<const Dish*, std::int64_t>> keyed, bool descending) {
  std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
    return descending ? a.second > b.second : a.second < b.second;
  });
  std::vector<const Dish*> sorted;
  sorted.reserve(keyed.size());
  for (const auto& entry : keyed) sorted.push_back(entry.first);
  return sorted;
}

std::vector<std::pair<const Ingredient*, std::int32_t>> SpoilageDemand(const MenueTable& menue) {
  std::vector<std::pair<const Ingredient*, std::int32_t>> demand;
  for (const MenueEntry& entry : menue) {
    // A negative count belongs to an entry without limit, and multiplying it would give negative
    // units.
    if (entry.remaining < 0) continue;
    for (const Dish::IngredientCount& line : entry.dish->Receip()) {
      const std::int32_t units = entry.remaining * line.Amount();
      const auto same = std::find_if(demand.begin(), demand.end(),
                                     [&line](const auto& kept) { return kept.first == line.Ingredient(); });
      if (same == demand.end()) {
        demand.emplace_back(line.Ingredient(), units);
      } else {
        // Entries with 3 portions of 2 units and 4 portions of 1 unit need 6 and 4 of the same
        // ingredient, so 6 is kept, not 10.
        same->second = std::max(same->second, units);
      }
    }
  }
  return demand;
}

SignNumber MenueSignNumber(std::int32_t maxCookAmount, std::int32_t remaining, std::int32_t initial) {
  if (maxCookAmount == -1) return {"∞", false};
  // An entry without limit counts its sales below −1: only the stock bounds it.
  const bool unlimited = initial == -1;
  // With stock for 3 portions and 5 of 8 unsold, the sign reads "3/8"; an entry without limit
  // would read "3/∞".
  const std::int32_t left = unlimited ? maxCookAmount : std::min(maxCookAmount, remaining);
  return {std::to_string(left) + "/" + (unlimited ? std::string("∞") : std::to_string(initial)), left == 0};
}

}  // namespace game
