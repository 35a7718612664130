#pragma once

#include "bar/Dish.h"
#include "quests/Quest.h"

namespace game {

/// Serve a number of one dish at the bar.
class BringFoodQuest : public Quest {
 public:
  std::string_view KindName() const override { return "BringFoodQuest"; }

  /// The wanted dish; a catalogue entry, not owned.
  const Dish* DishToBring() const { return _dishToBring; }

  /// Count only dishes served to quest customers.
  bool _onlyQuestCustomers = false;
  const Dish* _dishToBring = nullptr;
};

}  // namespace game
