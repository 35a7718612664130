/*
 * Pays a finished quest by asking its list first: a list that rewards with chests queues this
 * quest's chest and the gem count is ignored; otherwise a positive count goes to the wallet.
 */
#include "quests/QuestRewards.h"

#include "economy/PlayerMoney.h"
#include "quests/IChestRewardedList.h"
#include "quests/QuestList.h"
#include "rewards/ChestsManager.h"

namespace game {

void PayQuestReward(const Quest& quest, int gems) {
  if (const auto* chests = dynamic_cast<const IChestRewardedList*>(quest.QuestList())) {
    ChestsManager::EnqueueChest(chests->GetChest(quest));
  } else if (gems > 0) {
    PayQuestGems(gems);
  }
}

void PayQuestGems(int gems) { PlayerMoney::AddMoney(Currency::Gems, gems, true); }

}  // namespace game
