#pragma once

#include <cstdint>

namespace game {

/// Lifetime counters in the player record; each is raised by one at its event, and the
/// hat rules read them. All zero in a new record.
struct AchievementsData {
  /// Set the first time gems are exchanged for gold.
  bool BoughtGoldForCrystals = false;
  /// Bites of the puffer fish (id 19); stored with the next save, not at once.
  std::int32_t FuguDamaged = 0;
  /// Bar customers that left out of time.
  std::int32_t ClientsMissed = 0;
  std::int32_t TotalDishServed = 0;
  std::int32_t KilledWithKnife = 0;
  /// Safe extractions from a dive to the bar.
  std::int32_t ComeBacks = 0;
  /// Dives started while the language is number 1.
  std::int32_t DivesWithRLanguage = 0;
  std::int32_t BarSkips = 0;
  /// Knife kills of fish 4 or 36, counted on top of KilledWithKnife.
  std::int32_t SharksKilled = 0;

  /// The stored members (see engine::JsonRecord).
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& member) {
    member("bought_gold_for_crystals", self.BoughtGoldForCrystals);
    member("fugu_damaged", self.FuguDamaged);
    member("clients_missed", self.ClientsMissed);
    member("total_dish_served", self.TotalDishServed);
    member("killed_with_knife", self.KilledWithKnife);
    member("come_backs", self.ComeBacks);
    member("dives_with_r_language", self.DivesWithRLanguage);
    member("bar_skips", self.BarSkips);
    member("sharks_killed", self.SharksKilled);
  }
};

}  // namespace game
