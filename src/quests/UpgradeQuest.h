#pragma once

#include "economy/EquipmentType.h"
#include "quests/Quest.h"

namespace game {

/// Raise one piece of equipment to a level (the target).
class UpgradeQuest : public Quest {
 public:
  std::string_view KindName() const override { return "UpgradeQuest"; }

  EquipmentType _equipmentToUpgrade = EquipmentType::AirTank;
};

}  // namespace game
