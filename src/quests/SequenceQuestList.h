#pragma once

#include "quests/QuestList.h"

#include <memory>
#include <vector>

namespace game {

/// The ordered main quest line: one quest is current at a time.
class SequenceQuestList : public QuestList {
 public:
  std::vector<Quest*> Quests() const override;

  /// At least one quest.
  std::vector<std::unique_ptr<Quest>> _quests;
};

}  // namespace game
