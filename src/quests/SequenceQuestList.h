#pragma once

#include "engine/core/Event.h"
#include "quests/QuestList.h"

#include <memory>
#include <vector>

namespace game {

/// The ordered main quest line: one quest is current at a time.
class SequenceQuestList : public QuestList {
 public:
  std::vector<Quest*> Quests() const override;
  /// Current quest: the first Active one, or none.
  void Init() override;

  /// Makes Quests()[i] current (none when i is past the end), starting it if it is not active.
  void SetCurrentQuest(int i);
  /// Makes the quest after the current one current; past the last quest nothing changes.
  void StartNextQuest();

  /// May be null.
  Quest* CurrentQuest() const { return _currentQuest; }
  Quest* PreviousQuest() const { return _previousQuest; }
  /// The quests before the current one (or before the first unfinished one).
  std::vector<Quest*> CompletedQuests() const { return _completedQuests; }
  /// The quests after the current one.
  std::vector<Quest*> NextQuests() const { return _nextQuests; }

  /// Raised with the current quest (possibly null) after every change; may repeat.
  engine::Event<Quest*> OnQuestChange;

  /// At least one quest.
  std::vector<std::unique_ptr<Quest>> _quests;

 private:
  void SetCurrent(Quest* quest);
  void UpdateQuestLists();

  Quest* _currentQuest = nullptr;
  Quest* _previousQuest = nullptr;
  std::vector<Quest*> _completedQuests;
  std::vector<Quest*> _nextQuests;
};

}  // namespace game
