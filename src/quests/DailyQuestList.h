#pragma once

#include "engine/core/Subscription.h"
#include "quests/IChestRewardedList.h"
#include "quests/QuestList.h"
#include "rewards/ChestTemplate.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

/// The daily quests: scripted sets for the first days, then one quest of each pool per
/// day, each paid with a chest rolled from the template of its slot of the day.
class DailyQuestList : public QuestList, public IChestRewardedList {
 public:
  /// The set of quests of one scripted day.
  struct Pattern {
    /// Quests of the pools, not owned.
    std::vector<Quest*> Quests;
  };

  /// The default pool, then the rare pool, then the epic pool.
  std::vector<Quest*> Quests() const override;
  /// Follows the registry's completions.
  void Init() override;
  /// Today's quests: the Active and Completed ones in pool order, with their slots' chests.
  void RefreshQuests() override;
  /// The daily renewal: resets today's quests and starts the next day's set.
  void FindNewQuests();
  Chest GetChest(const Quest& quest) const override;

  std::vector<Quest*> TodayQuests() const { return _todayQuests; }
  std::vector<Quest*> CompletedQuests() const { return _completedQuests; }

  std::vector<Pattern> _patterns;
  std::vector<std::unique_ptr<Quest>> _defaultQuests;
  std::vector<std::unique_ptr<Quest>> _rareQuests;
  std::vector<std::unique_ptr<Quest>> _epicQuests;
  /// Indexed by a quest's slot of the day (0, 1, 2 ...).
  std::vector<ChestTemplate> _chests;

 private:
  void StartQuest(Quest& quest);
  void OnQuestCompleted(Quest& quest);
  const ChestTemplate& SlotTemplate(std::size_t slot) const;

  std::vector<Quest*> _todayQuests;
  std::vector<Quest*> _completedQuests;
  std::map<const Quest*, const ChestTemplate*> _chestMap;
  engine::Subscription _completions;
};

}  // namespace game
