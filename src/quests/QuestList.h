#pragma once

#include "quests/Quest.h"

#include <string>
#include <vector>

namespace game {

/// A named, ordered group of quests; its name keys the list in the player record.
class QuestList {
 public:
  virtual ~QuestList() = default;

  /// Unique among the library's lists.
  const std::string& Name() const { return _name; }
  /// A fresh list of the quests in order; a quest's Id is its position here. The list owns them.
  virtual std::vector<Quest*> Quests() const = 0;

  std::string _name;
};

}  // namespace game
