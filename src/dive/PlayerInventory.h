#pragma once

#include "bar/Ingredient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

/// The dive bag: the (ingredient, stars) entries caught in this dive, in order of
/// collection, limited by weight. The limit is the Inventory stat; the bag may be
/// overfilled by `_maxOverweight` of it, after which it refuses more.
class PlayerInventory : public engine::Behaviour {
 public:
  using Entry = std::pair<const Ingredient*, std::int32_t>;

  /// Raised for every entry put into a bag, with its stars; the ingredient quests count
  /// it (bound to them in src/scenes, since the quests sit below the dive).
  inline static engine::StaticEvent<const Ingredient&, std::int32_t> OnAddFishStatic;

  /// Allowed overfill as a fraction of the limit.
  float _maxOverweight = 0.3f;
  engine::Event<const Ingredient&> _onAddFish;
  /// An entry was removed; null after clearing.
  engine::Event<const Ingredient*> _onRemoveFish;
  /// An add was refused.
  engine::Event<> _onOverWeight;
  /// Per-bag subscribers of every add, with the stars.
  engine::Event<const Ingredient&, std::int32_t> OnAddFish;

  /// Appends the entry unless the bag is already past its overfill line (the add that
  /// crosses the line is taken). False, and `_onOverWeight`, when refused.
  bool TryAddIngredient(const Ingredient& ingredient, std::int32_t stars);
  /// The entry at `index`; throws std::out_of_range past the end.
  Entry GetWithStars(std::size_t index) const { return _caughtFish.at(index); }
  /// Throws an entry away; an index past the end does nothing.
  void RemoveIngredient(std::size_t index);
  void ClearInventory();
  /// Hands the catch over to the ingredient stock (one unit and its stars per entry,
  /// in order), empties the bag without an event and saves the player record.
  void SaveFish();

  /// The entries' ingredients, in order.
  std::vector<const Ingredient*> CaughtFish() const;
  const std::vector<Entry>& Entries() const { return _caughtFish; }
  /// Kilograms carried.
  float TotalWeight() const;
  /// The bag's limit in kilograms: the Inventory stat, with buffs.
  float MaxWeight() const;
  bool FullOverweight() const;
  /// Carried weight over the limit (what slows the diver); 0 without a limit.
  float WeightFraction() const;

 private:
  std::vector<Entry> _caughtFish;
};

}  // namespace game
