#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "quests/QuestCompletedCondition.h"
#include "record/QuestStatus.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class QuestList;

/// A designer-authored goal with an integer progress towards a target. The authored
/// fields are set by the quest library's loader; the owning list and the index in it
/// are bound at run time by SetUp. One object per quest for the whole run. Starting,
/// finishing, dropping and resetting are the registry's (QuestsSystem) to call.
class Quest {
 public:
  virtual ~Quest() = default;

  /// The kind's class name, e.g. "BringFoodQuest".
  virtual std::string_view KindName() const = 0;

  /// Index of the quest in its list's Quests(); valid after SetUp.
  int Id() const { return _id; }
  /// The owning list, null before SetUp.
  game::QuestList* QuestList() const { return _questList; }
  /// 0 once set up at load, until the registry puts back the stored progress.
  int Progress() const { return _progress; }
  int TargetProgress() const { return _targetProgress; }
  bool StartNextOnFinish() const { return _startNextOnFinish; }
  QuestStatus DefaultStats() const { return _defaultStats; }
  /// The stored status (PlayerData::Quests[list name][Id]); the quest must be set up.
  QuestStatus Status() const;

  /// Binds the quest to its owning list and its index there. The player record's loader
  /// calls it for every quest of every list before the quest registry starts.
  void SetUp(game::QuestList& list, int id);

  /// `_name`, or the kind's class name split into words ("Bring Food Quest").
  virtual std::string Name() const;
  /// `_description`, or Name() when it is empty.
  virtual std::string Description() const;
  /// Sprite name of the quest's picture.
  virtual std::string Image() const = 0;
  /// The short progress text ("2/5" for most kinds).
  virtual std::string ConditionDescription() const = 0;
  /// Icon names the quest reminder carries.
  virtual std::string NotificationSmallImageID() const = 0;
  virtual std::string NotificationBigImageID() const = 0;
  virtual QuestCompletedCondition Condition() const = 0;

  /// Puts back the progress stored before a restart (the registry does it when it
  /// starts, for an active quest): nothing is reported and nothing completes.
  void RestoreProgress(int progress) { _progress = progress; }

  /// Sets the new progress (the total, not a step), reports it, and completes the quest
  /// through the registry when the condition holds. Called by the kinds' handlers.
  virtual void UpdateQuestData(int amount);
  /// The translation of `key` with "[progress]" and "[targetProgress]" filled in.
  virtual std::string GetTranslation(const std::string& key) const;

  /// The quest side of starting (QuestsSystem::StartQuest): starting progress, status
  /// Active, current quest of a sequence list, take hook, subscribe, reminder.
  void Start();
  /// Status Completed, unsubscribe, then the reward hook.
  void Finish();
  /// Status back to the default, unsubscribe, drop hook.
  void Drop();
  /// Status back to the default, nothing else.
  void Reset();
  /// Subscribes to the kind's game event unless the registry holds the quest as enabled.
  void Enable();
  /// Unsubscribes when the registry holds the quest as enabled.
  void Disable();

  /// Raised with the new progress on every UpdateQuestData.
  engine::Event<int> OnProgress;

  /// Display name; may be empty.
  std::string _name;
  /// Raw description (a translation key in our data); may be empty.
  std::string _description;
  int _targetProgress = 0;
  /// On completion, start the next quest of a sequence list.
  bool _startNextOnFinish = false;
  /// Status before the quest is started, and after it is dropped or reset.
  QuestStatus _defaultStats = QuestStatus::Locked;

 protected:
  /// Progress a quest starts from.
  virtual int StartingProgress() const { return 0; }
  virtual void OnQuestTake() {}
  /// The kinds pay their rewards here.
  virtual void OnQuestFinished() {}
  virtual void OnQuestDropped() {}
  /// Subscribe to / unsubscribe from the kind's game event.
  virtual void OnQuestEnable() = 0;
  virtual void OnQuestDisable() = 0;
  /// "{progress}/{target}", the progress text of most kinds.
  std::string ProgressText(int progress) const;
  /// Replaces every `place` in `text` by `with`.
  static void FillIn(std::string& text, std::string_view place, const std::string& with);

  /// The kind's subscription to its game event, held while the quest is enabled.
  engine::Subscription _feed;

 private:
  void SetStatus(QuestStatus status);

  int _id = 0;
  game::QuestList* _questList = nullptr;
  int _progress = 0;
};

/// Inserts a space before an upper-case letter that follows a lower-case one, and
/// before one that is not first and starts a lower-case run: "BringFoodQuest" gives
/// "Bring Food Quest".
std::string SplitClassName(std::string_view name);

}  // namespace game
