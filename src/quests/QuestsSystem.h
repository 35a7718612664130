#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "quests/IQuestNotifications.h"
#include "quests/Quest.h"

#include <vector>

namespace game {

class DailyQuestList;
class QuestLibrary;
class SequenceQuestList;

/// The process-wide quest registry: keeps the active quests, starts, completes, drops and
/// resets them, persists the active quests' progress, raises the quest events and every
/// 5 seconds of game time checks for a new UTC day to renew the daily quests. Lives on an
/// object kept across scene loads; the first one initialised is the instance. Main thread only.
class QuestsSystem : public engine::Behaviour {
 public:
  /// The library of every list; set before Init, not owned (the catalogues own it).
  const QuestLibrary* _library = nullptr;

  /// Seconds of game time between two checks for a new day.
  static constexpr float kDailyCheckSeconds = 5.0f;

  /// Starts the registry once the player record is loaded and every quest set up: a second
  /// registry destroys its own object. Puts back the active quests' stored progress,
  /// enables them, refreshes the lists and runs the first daily check at once.
  void Init();

  /// The live registry, or null before Init.
  static QuestsSystem* Instance();

  static void StartQuest(Quest& quest);
  /// Finishes the quest (reward included); with `callbacks`, a finished main quest that
  /// starts the next one does so. The boot passes false to repair old saves.
  static void CompleteQuest(Quest& quest, bool callbacks);
  /// Only active quests of lists other than the main line.
  static void DropQuest(Quest& quest);
  /// Drops an active quest and returns a completed one to its default (not for the main line).
  static void ResetQuest(Quest& quest);
  /// Whether the quest is subscribed to its game event.
  static bool GetEnabled(const Quest& quest);
  /// Raises OnQuestProgress and stores the active quests' progress, so a restart goes on
  /// from it.
  static void RegisterQuestProgress(Quest& quest, int amount);
  /// Calls RefreshQuests of every list (also after every scene load).
  static void RefreshQuests();
  /// Stores the progress of every active quest and saves the record.
  static void SaveActiveQuestsData();
  /// The daily check: renews the daily lists on a new UTC day.
  static void UpdateDailyQuests();

  /// The active quests in activation order (a copy).
  static std::vector<Quest*> ActiveQuests();
  static SequenceQuestList* MainQuest();
  static DailyQuestList* DailyQuests();

  /// The first active quest of kind T, main-line quests first; null when none.
  template <class T>
  static T* TryGetActiveQuest() {
    for (bool mainLine : {true, false}) {
      for (Quest* quest : ActiveQuests()) {
        if (InMainLine(*quest) != mainLine) continue;
        if (auto* found = dynamic_cast<T*>(quest)) return found;
      }
    }
    return nullptr;
  }
  /// The active quests of kind T, in activation order.
  template <class T>
  static std::vector<T*> GetActiveQuests() {
    std::vector<T*> found;
    for (Quest* quest : ActiveQuests()) {
      if (auto* typed = dynamic_cast<T*>(quest)) found.push_back(typed);
    }
    return found;
  }

  /// Where reminders go; null until the notifications start (then nothing is scheduled).
  static IQuestNotifications* Notifications();
  static void SetNotifications(IQuestNotifications* notifications);

  /// Raised after a start, drop, completion, and with every progress report.
  inline static engine::StaticEvent<Quest&> OnQuestStarted;
  inline static engine::StaticEvent<Quest&> OnQuestDropped;
  inline static engine::StaticEvent<Quest&> OnQuestCompleted;
  inline static engine::StaticEvent<Quest&, int> OnQuestProgress;

  void OnDestroy() override;

 private:
  static bool InMainLine(const Quest& quest);
  void RestoreActiveProgress();
  static void ResetNotifications();
  void MarkEnabled(Quest& quest, bool enabled);

  std::vector<Quest*> _activeQuests;
  engine::Subscription _sceneLoaded;
  bool _initialised = false;
};

}  // namespace game
