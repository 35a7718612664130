#include "quests/CountQuest.h"

#include "quests/QuestRewards.h"

namespace game {

// The main line pays nothing for these: only a chest-paying list rewards them.
void CountQuest::OnQuestFinished() { PayQuestReward(*this, 0); }

}  // namespace game
