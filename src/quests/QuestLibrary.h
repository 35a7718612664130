#pragma once

#include "quests/DailyQuestList.h"
#include "quests/QuestList.h"
#include "quests/SequenceQuestList.h"

#include <memory>
#include <vector>

namespace game {

/// Every quest list of the game, with the main line and the daily list named. Owns the
/// lists; pointers to lists and quests stay valid while it lives, also when it is moved.
class QuestLibrary {
 public:
  QuestLibrary() = default;
  /// Takes the lists in their load and save order; `mainQuest` and `dailyQuests` are among them.
  QuestLibrary(std::vector<std::unique_ptr<QuestList>> lists, SequenceQuestList* mainQuest, DailyQuestList* dailyQuests)
      : _lists(std::move(lists)), _mainQuest(mainQuest), _dailyQuests(dailyQuests) {}

  SequenceQuestList* MainQuest() const { return _mainQuest; }
  DailyQuestList* DailyQuest() const { return _dailyQuests; }
  /// A fresh list of every list, in order; the main and daily lists included.
  std::vector<QuestList*> Lists() const;

 private:
  std::vector<std::unique_ptr<QuestList>> _lists;
  SequenceQuestList* _mainQuest = nullptr;
  DailyQuestList* _dailyQuests = nullptr;
};

}  // namespace game
