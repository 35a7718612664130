#include "quests/SequenceQuestList.h"

namespace game {

std::vector<Quest*> SequenceQuestList::Quests() const {
  std::vector<Quest*> quests;
  quests.reserve(_quests.size());
  for (const auto& quest : _quests) quests.push_back(quest.get());
  return quests;
}

}  // namespace game
