#pragma once

#include "economy/EquipmentType.h"
#include "quests/Quest.h"

namespace game {

/// Raise one piece of equipment to a level (the target). Progress is the equipment's
/// level, read when the quest starts and at each upgrade of that equipment.
class UpgradeQuest : public Quest {
 public:
  std::string_view KindName() const override { return "UpgradeQuest"; }
  std::string Image() const override;
  /// "{level}/{target}" with the equipment's current level.
  std::string ConditionDescription() const override;
  std::string NotificationSmallImageID() const override { return "search"; }
  std::string NotificationBigImageID() const override;
  QuestCompletedCondition Condition() const override { return QuestCompletedCondition::MoreOrEqual; }

  EquipmentType _equipmentToUpgrade = EquipmentType::AirTank;

 protected:
  int StartingProgress() const override { return CurrentLevel(); }
  void OnQuestFinished() override;
  void OnQuestEnable() override;
  void OnQuestDisable() override { _feed.Reset(); }

 private:
  /// The equipment's level, 0 while no stat table is live.
  int CurrentLevel() const;
};

}  // namespace game
