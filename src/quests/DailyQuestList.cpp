#include "quests/DailyQuestList.h"

namespace game {

std::vector<Quest*> DailyQuestList::Quests() const {
  std::vector<Quest*> quests;
  quests.reserve(_defaultQuests.size() + _rareQuests.size() + _epicQuests.size());
  for (const auto* pool : {&_defaultQuests, &_rareQuests, &_epicQuests}) {
    for (const auto& quest : *pool) quests.push_back(quest.get());
  }
  return quests;
}

}  // namespace game
