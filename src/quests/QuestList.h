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
  /// Whether finishing a quest stores Completed (true for every list of the game).
  virtual bool EnabledCompletion() const { return true; }
  /// A fresh list of the quests in order; a quest's Id is its position here. The list owns them.
  virtual std::vector<Quest*> Quests() const = 0;
  /// Run once by the registry when it starts, after the active quests are known.
  virtual void Init() {}
  /// Rebuilds what the list derives from the stored statuses (registry start, scene loads).
  virtual void RefreshQuests() {}

  std::string _name;
};

}  // namespace game
