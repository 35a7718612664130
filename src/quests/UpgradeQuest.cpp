/*
 * Uses an equipment's level as the quest's progress: each upgrade of that equipment rereads the
 * level, and finishing pays the reward.
 */
#include "quests/UpgradeQuest.h"

#include "economy/PlayerEquipment.h"
#include "engine/data/TranslationKeys.h"
#include "quests/QuestRewards.h"

namespace game {

int UpgradeQuest::CurrentLevel() const {
  // HasStat guards GetStat, so a missing stat reads as level 0.
  return PlayerEquipment::HasStat(_equipmentToUpgrade) ? PlayerEquipment::GetStat(_equipmentToUpgrade).Level() : 0;
}

std::string UpgradeQuest::Image() const {
  return PlayerEquipment::HasStat(_equipmentToUpgrade) ? PlayerEquipment::GetStat(_equipmentToUpgrade).Sprite()
                                                       : std::string();
}

std::string UpgradeQuest::ConditionDescription() const { return ProgressText(CurrentLevel()); }

std::string UpgradeQuest::NotificationBigImageID() const {
  return engine::TranslationKey(NameOf(_equipmentToUpgrade));
}

void UpgradeQuest::OnQuestEnable() {
  _feed = PlayerEquipment::OnUpgrade.Subscribe([this](EquipmentType type) {
    // Passes the level itself, not a step of one: an upgrade from 3 to 4 reports 4, whatever the
    // level was when the quest started.
    if (type == _equipmentToUpgrade) UpdateQuestData(CurrentLevel());
  });
}

void UpgradeQuest::OnQuestFinished() { PayQuestReward(*this, kQuestGems); }

}  // namespace game
