#pragma once

#include <algorithm>
#include <cstdint>

namespace game {

class Dish;

/// The player's progress with one catalogue dish, kept in PlayerData::DishData under the
/// dish's SaveKey(). A value: every change builds a new record and writes it back.
struct DishStorageData {
  DishStorageData() = default;
  /// A negative level becomes 0.
  DishStorageData(const game::Dish* dish, std::int32_t level, std::int32_t cookedAmount, bool unlocked, bool discovered,
                  bool isNew)
      : Dish(dish),
        Level(std::max(level, 0)),
        CookedAmount(cookedAmount),
        Unlocked(unlocked),
        Discovered(discovered),
        IsNew(isNew) {}

  /// The catalogue entry (owned by the catalogue); not stored, restored by the load.
  const game::Dish* Dish = nullptr;
  /// Upgrade level, 0 for a new dish.
  std::int32_t Level = 0;
  /// Carried over by every rewrite; nothing in the bar raises it, the hat rules read it.
  std::int32_t CookedAmount = 0;
  bool Unlocked = false;
  /// Every ingredient of the recipe has been received at least once.
  bool Discovered = false;
  /// Discovered and not yet looked at in the menu book.
  bool IsNew = false;

  /// The stored members (see engine::JsonRecord), read as stored: the load floors the
  /// level when it rewrites the record.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& member) {
    member("level", self.Level);
    member("cooked_amount", self.CookedAmount);
    member("unlocked", self.Unlocked);
    member("discovered", self.Discovered);
    member("is_new", self.IsNew);
  }
};

}  // namespace game
