#pragma once

#include "record/QuestStatus.h"

#include <string>
#include <string_view>

namespace game {

class QuestList;

/// A designer-authored goal with an integer progress towards a target. The authored
/// fields are set by the quest library's loader; the owning list and the index in it
/// are bound at run time by SetUp. One object per quest for the whole run.
class Quest {
 public:
  virtual ~Quest() = default;

  /// The kind's class name, e.g. "BringFoodQuest".
  virtual std::string_view KindName() const = 0;

  /// Index of the quest in its list's Quests(); valid after SetUp.
  int Id() const { return _id; }
  /// The owning list, null before SetUp.
  game::QuestList* QuestList() const { return _questList; }
  /// Held in memory only; 0 after a restart.
  int Progress() const { return _progress; }
  int TargetProgress() const { return _targetProgress; }
  bool StartNextOnFinish() const { return _startNextOnFinish; }
  QuestStatus DefaultStats() const { return _defaultStats; }

  /// Binds the quest to its owning list and its index there. The player record's loader
  /// calls it for every quest of every list before the quest registry starts.
  void SetUp(game::QuestList& list, int id);

  /// Display name; may be empty.
  std::string _name;
  /// Raw description (a translation key in our data); may be empty.
  std::string _description;
  int _targetProgress = 0;
  /// On completion, start the next quest of a sequence list.
  bool _startNextOnFinish = false;
  /// Status before the quest is started, and after it is dropped or reset.
  QuestStatus _defaultStats = QuestStatus::Locked;

 private:
  int _id = 0;
  game::QuestList* _questList = nullptr;
  int _progress = 0;
};

}  // namespace game
