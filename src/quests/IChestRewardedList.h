#pragma once

#include "record/Chest.h"

namespace game {

class Quest;

/// A quest list whose quests pay with a chest.
class IChestRewardedList {
 public:
  virtual ~IChestRewardedList() = default;
  /// A new chest rolled for `quest`, one of this list's quests of today.
  virtual Chest GetChest(const Quest& quest) const = 0;
};

}  // namespace game
