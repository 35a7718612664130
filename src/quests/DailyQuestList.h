#pragma once

#include "quests/QuestList.h"
#include "rewards/ChestTemplate.h"

#include <memory>
#include <vector>

namespace game {

/// The daily quests: scripted sets for the first days, then one quest of each pool per
/// day, each paid with a chest rolled from the template of its slot of the day.
class DailyQuestList : public QuestList {
 public:
  /// The set of quests of one scripted day.
  struct Pattern {
    /// Quests of the pools, not owned.
    std::vector<Quest*> Quests;
  };

  /// The default pool, then the rare pool, then the epic pool.
  std::vector<Quest*> Quests() const override;

  std::vector<Pattern> _patterns;
  std::vector<std::unique_ptr<Quest>> _defaultQuests;
  std::vector<std::unique_ptr<Quest>> _rareQuests;
  std::vector<std::unique_ptr<Quest>> _epicQuests;
  /// Indexed by a quest's slot of the day (0, 1, 2 ...).
  std::vector<ChestTemplate> _chests;
};

}  // namespace game
