#pragma once

#include "bar/MenueEntry.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

class Dish;
class Ingredient;
struct DishStorageData;

/// Sort key of the menu screens' dish list, ascending: base-menu dishes, then makeable
/// ones dearest first, then known unmakeable ones cheapest first, then locked or
/// undiscovered ones.
std::int64_t DisplayKey(const Dish& dish, const DishStorageData& record, bool canCookOne, std::int32_t buyCost);

/// Sort key of the automatic menu, descending: the price, with a dish that an active
/// food-delivery quest asks for ahead of any price.
std::int64_t AutoFillKey(std::int32_t buyCost, bool askedByQuest);

/// The dishes of `keyed` sorted by their keys (ascending, or descending), equal keys
/// keeping their order.
std::vector<const Dish*> StableSortedByKey(std::vector<std::pair<const Dish*, std::int64_t>> keyed, bool descending);

/// Units of each ingredient to throw away for the unsold portions of `menue`: per
/// ingredient the largest remaining × amount of any entry (not the sum, since the
/// portions of one ingredient were prepared from one batch); unlimited entries give none.
/// In first-met order.
std::vector<std::pair<const Ingredient*, std::int32_t>> SpoilageDemand(const MenueTable& menue);

/// What a menu sign shows for one entry.
struct SignNumber {
  std::string text;
  bool outOfStock = false;
};

/// "∞" when the stock sets no limit (`maxCookAmount` −1); otherwise portions still to
/// sell (the smaller of the stock's and the menu's) over those put on the menu, the
/// latter "∞" for an entry without limit; out of stock when nothing is left to sell.
SignNumber MenueSignNumber(std::int32_t maxCookAmount, std::int32_t remaining, std::int32_t initial);

}  // namespace game
