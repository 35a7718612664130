#pragma once

#include "bar/BarCustomer.h"

#include <vector>

namespace game {

class Dish;
class Quest;

/// A guest whose dish is the dish of a food-delivery quest.
class QuestCustomer : public BarCustomer {
 public:
  /// A copy of the quests this guest comes for.
  std::vector<const Quest*> Quests() const { return _questsToCome; }
  /// The dish of the first food-delivery quest of the list; null, with the error
  /// logged, when there is none or it names no dish.
  const Dish* GetNewDish() const;

  /// The quests this guest comes for, in order; catalogue entries, not owned.
  std::vector<const Quest*> _questsToCome;
};

}  // namespace game
