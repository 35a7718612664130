/*
 * Runs the life of quests: it restores the active ones at start, then carries them through
 * starting, completing, dropping and resetting. State is kept in three places that must agree: the
 * quest's stored status, the instance's list of active quests and the process-wide map of enabled
 * ones. Each transition changes the quest first, then updates the list and map, saves, raises its
 * event and refreshes the reminders. A coroutine checks for a new day and has the daily lists pick
 * new quests.
 */
#include "quests/QuestsSystem.h"

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "quests/DailyQuestList.h"
#include "quests/DailyQuestsProgressView.h"
#include "quests/DailyRenewal.h"
#include "quests/QuestLibrary.h"
#include "quests/SequenceQuestList.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <algorithm>
#include <map>

namespace game {
namespace {

// State behind the static functions. The enabled map and the notifications sit outside the
// component, so they can be used while no instance exists.
struct Registry {
  engine::Ref<QuestsSystem> instance;
  std::map<const Quest*, bool> enabled;
  IQuestNotifications* notifications = nullptr;
};

// Both statics are created on the first call, so the reset is registered once; it replaces the
// whole state with an empty one.
Registry& Shared() {
  static Registry registry;
  static engine::ProcessWideReset reset{[] { registry = Registry{}; }};
  return registry;
}

engine::Routine DailyChecks() {
  while (true) {
    // The check comes before the wait, so the first one runs without a delay of
    // kDailyCheckSeconds.
    QuestsSystem::UpdateDailyQuests();
    co_await engine::WaitForSeconds(QuestsSystem::kDailyCheckSeconds);
  }
}

}  // namespace

QuestsSystem* QuestsSystem::Instance() { return Shared().instance.Get(); }

IQuestNotifications* QuestsSystem::Notifications() { return Shared().notifications; }

void QuestsSystem::SetNotifications(IQuestNotifications* notifications) { Shared().notifications = notifications; }

void QuestsSystem::Init() {
  // A second registry removes itself. It returns with `_initialised` still false, so its OnDestroy
  // leaves the quests of the first one alone.
  if (Shared().instance && Shared().instance.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  if (_initialised) return;
  if (!_library) throw std::logic_error("QuestsSystem: _library is not set");
  Shared().instance = this;
  _initialised = true;

  _activeQuests.clear();
  for (QuestList* list : _library->Lists()) {
    for (Quest* quest : list->Quests()) {
      // Reading the status needs a quest already bound to its list, so the player record must be
      // loaded before this point.
      if (quest->Status() == QuestStatus::Active) _activeQuests.push_back(quest);
    }
  }
  // Progress goes back before any quest subscribes, so the first game event counts on from the
  // stored value and not from the starting one.
  RestoreActiveProgress();
  for (QuestList* list : _library->Lists()) list->Init();
  // Loops over a copy, so a change to the active list during the loop cannot invalidate it. Enable
  // must come before the mark, because it skips a quest already marked as enabled.
  for (Quest* quest : std::vector<Quest*>(_activeQuests)) {
    quest->Enable();
    MarkEnabled(*quest, true);
  }
  RefreshQuests();
  StartCoroutine(DailyChecks());
  _sceneLoaded = engine::SceneManager::sceneLoaded.Subscribe([](engine::Scene&) { RefreshQuests(); });
}

void QuestsSystem::RestoreActiveProgress() {
  if (!PlayerData::Instance || !PlayerData::Instance->QuestSaveData) return;
  const auto& saved = *PlayerData::Instance->QuestSaveData;
  for (Quest* quest : _activeQuests) {
    const auto list = saved.find(quest->QuestList()->Name());
    if (list == saved.end() || !list->second) continue;
    const auto entry = list->second->find(quest->Id());
    if (entry == list->second->end()) continue;
    // For a quest that needs progress >= 5, a stored 3 is restored, while -1, 5 and 7 are refused
    // and the quest keeps the progress it has.
    const int progress = entry->second;
    // Below zero, or already meeting the goal, it cannot be the progress of a quest still running.
    if (progress < 0 || ConditionHolds(quest->Condition(), progress, quest->TargetProgress())) {
      engine::Log::Warning("The stored progress {} of quest {} of {} is out of place; it starts again from {}",
                           progress, quest->Id(), list->first, quest->Progress());
      continue;
    }
    quest->RestoreProgress(progress);
  }
}

void QuestsSystem::OnDestroy() {
  if (!_initialised) return;
  for (Quest* quest : _activeQuests) {
    // Disable unsubscribes only while the quest is marked, so the mark is removed after it.
    quest->Disable();
    MarkEnabled(*quest, false);
  }
  _sceneLoaded.Reset();
}

void QuestsSystem::MarkEnabled(Quest& quest, bool enabled) {
  if (enabled) {
    Shared().enabled[&quest] = true;
  } else {
    Shared().enabled.erase(&quest);
  }
}

bool QuestsSystem::GetEnabled(const Quest& quest) {
  // Uses find and not operator[], so asking about an unknown quest does not add it to the map.
  const auto found = Shared().enabled.find(&quest);
  return found != Shared().enabled.end() && found->second;
}

void QuestsSystem::RefreshQuests() {
  if (QuestsSystem* registry = Instance()) {
    for (QuestList* list : registry->_library->Lists()) list->RefreshQuests();
  }
}

// Does nothing for a quest that is already active, which keeps it from entering the active list
// twice. Start runs before the mark is set, since a marked quest would not subscribe. The save
// comes after Start because it picks quests by their Active status.
void QuestsSystem::StartQuest(Quest& quest) {
  if (quest.Status() == QuestStatus::Active) return;
  quest.Start();
  if (QuestsSystem* registry = Instance()) registry->_activeQuests.push_back(&quest);
  Shared().enabled[&quest] = true;
  SaveActiveQuestsData();
  OnQuestStarted.Invoke(quest);
  ResetNotifications();
}

void QuestsSystem::CompleteQuest(Quest& quest, bool callbacks) {
  // Finish unsubscribes, which needs the enabled mark, so the mark is erased only afterwards. The
  // reward hook has therefore run before the save and before listeners hear of the completion.
  quest.Finish();
  Shared().enabled.erase(&quest);
  if (QuestsSystem* registry = Instance()) std::erase(registry->_activeQuests, &quest);
  SaveActiveQuestsData();
  OnQuestCompleted.Invoke(quest);
  auto* sequence = dynamic_cast<SequenceQuestList*>(quest.QuestList());
  // With `callbacks` false a sequence list does not move on, even if the quest asks for it.
  if (quest.StartNextOnFinish() && sequence && callbacks) {
    sequence->StartNextQuest();
    return;
  }
  ResetNotifications();
}

void QuestsSystem::DropQuest(Quest& quest) {
  // Quests of a sequence list cannot be dropped, and neither can one that is not active.
  if (quest.Status() != QuestStatus::Active || dynamic_cast<SequenceQuestList*>(quest.QuestList())) return;
  quest.Drop();
  if (QuestsSystem* registry = Instance()) std::erase(registry->_activeQuests, &quest);
  Shared().enabled.erase(&quest);
  SaveActiveQuestsData();
  OnQuestDropped.Invoke(quest);
  ResetNotifications();
}

void QuestsSystem::ResetQuest(Quest& quest) {
  if (dynamic_cast<SequenceQuestList*>(quest.QuestList())) return;
  // The status is read again after the drop: an active quest is back at its default by then, so
  // the second test applies to quests that were already completed.
  if (quest.Status() == QuestStatus::Active) DropQuest(quest);
  if (quest.Status() == QuestStatus::Completed) quest.Reset();
}

void QuestsSystem::RegisterQuestProgress(Quest& quest, int amount) {
  OnQuestProgress.Invoke(quest, amount);
  SaveActiveQuestsData();
}

void QuestsSystem::SaveActiveQuestsData() {
  QuestsSystem* registry = Instance();
  if (!registry || !PlayerData::Instance) return;
  // The saved data is rebuilt from nothing each time, so quests that are no longer active vanish
  // from it. Each list gets an entry, even an empty one: if only quest 2 is active with progress
  // 3, its list stores {2: 3}.
  std::map<std::string, std::optional<std::map<std::int32_t, std::int32_t>>> saved;
  for (QuestList* list : registry->_library->Lists()) {
    auto& progress = saved[list->Name()].emplace();
    for (Quest* quest : list->Quests()) {
      if (quest->Status() == QuestStatus::Active) progress[quest->Id()] = quest->Progress();
    }
  }
  PlayerData::Instance->QuestSaveData = std::move(saved);
  PlayerDataSaver::Save();
}

void QuestsSystem::UpdateDailyQuests() {
  QuestsSystem* registry = Instance();
  if (!registry || !PlayerData::Instance) return;
  PlayerData& data = *PlayerData::Instance;
  const engine::DateTime now = engine::Time::UtcNow();
  const DailyRenewal renewal = CheckDailyRenewal(data.LastLogin, now);
  // Within the same day nothing is written. A new day and a clock set back both store the current
  // time, but only the former goes on to pick new quests.
  if (renewal == DailyRenewal::SameDay) return;
  data.LastLogin = now.ToIsoString();
  PlayerDataSaver::Save();
  if (renewal == DailyRenewal::ClockWentBack) return;
  for (QuestList* list : registry->_library->Lists()) {
    if (auto* daily = dynamic_cast<DailyQuestList*>(list)) daily->FindNewQuests();
  }
  // The board replays the new day from here.
  DailyQuestsProgressView::RecordProgress();
}

std::vector<Quest*> QuestsSystem::ActiveQuests() {
  QuestsSystem* registry = Instance();
  // Returns a copy, so callers can start or drop quests while looping over it; without a registry
  // it is empty.
  return registry ? registry->_activeQuests : std::vector<Quest*>{};
}

SequenceQuestList* QuestsSystem::MainQuest() {
  QuestsSystem* registry = Instance();
  return registry ? registry->_library->MainQuest() : nullptr;
}

DailyQuestList* QuestsSystem::DailyQuests() {
  QuestsSystem* registry = Instance();
  return registry ? registry->_library->DailyQuest() : nullptr;
}

bool QuestsSystem::InMainLine(const Quest& quest) {
  const SequenceQuestList* main = MainQuest();
  // Compares list addresses, and is false while there is no registry.
  return main && quest.QuestList() == main;
}

void QuestsSystem::ResetNotifications() {
  if (IQuestNotifications* reminders = Notifications()) reminders->ResetNotifications();
}

}  // namespace game
