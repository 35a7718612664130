#pragma once

#include "bar/BarCustomer.h"

#include <vector>

namespace game {

class Quest;

/// A guest whose dish is the dish of a food-delivery quest.
class QuestCustomer : public BarCustomer {
 public:
  /// The quests this guest comes for, in order; catalogue entries, not owned.
  std::vector<const Quest*> _questsToCome;
};

}  // namespace game
