/*
 * Runs a quest's life from start through progress to finish or drop. The status is not kept in the
 * quest: it is read and written in the player data, under the list's name and at the quest's id,
 * so SetUp and loaded player data must come first. Subclasses feed UpdateQuestData, which reports
 * to QuestsSystem and asks it to complete the quest once the condition holds.
 */
#include "quests/Quest.h"

#include "engine/core/Log.h"
#include "quests/QuestList.h"
#include "quests/QuestsSystem.h"
#include "quests/SequenceQuestList.h"
#include "record/PlayerData.h"
#include "ui/LabelLocalization.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace game {
namespace {

bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }

// Returns a reference into the player data, so a write through it changes the stored table
// directly. Nothing here saves it.
std::vector<QuestStatus>& StatusSlots(const QuestList& list) {
  if (!PlayerData::Instance || !PlayerData::Instance->Quests) throw std::logic_error("quest statuses are not loaded");
  auto& table = *PlayerData::Instance->Quests;
  const auto found = table.find(list.Name());
  if (found == table.end()) throw std::logic_error(fmt::format("no quest statuses for list {}", list.Name()));
  return found->second;
}

}  // namespace

std::string SplitClassName(std::string_view name) {
  std::string words;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool afterLower = i > 0 && IsLower(name[i - 1]);
    const bool startsLowerRun = i > 0 && i + 1 < name.size() && IsLower(name[i + 1]);
    // A capital gets a space after a lower-case letter or before one, which keeps runs of capitals
    // whole: "BringFoodQuest" becomes "Bring Food Quest" and "UIQuest" becomes "UI Quest".
    if (IsUpper(c) && (afterLower || startsLowerRun)) words += ' ';
    words += c;
  }
  return words;
}

void Quest::SetUp(game::QuestList& list, int id) {
  _questList = &list;
  _id = id;
  _progress = 0;
  // A list that does not keep completion must not hold a Completed status, so a stored one goes
  // back to the default.
  if (!list.EnabledCompletion() && Status() == QuestStatus::Completed) SetStatus(_defaultStats);
}

QuestStatus Quest::Status() const {
  if (!_questList) throw std::logic_error("quest is not set up");
  const auto& slots = StatusSlots(*_questList);
  const auto index = static_cast<std::size_t>(_id);
  // A negative id turns into a huge index in the cast, so this one check catches it too.
  if (index >= slots.size()) throw std::logic_error(fmt::format("no status for quest {} of {}", _id, _questList->Name()));
  return slots[index];
}

void Quest::SetStatus(QuestStatus status) {
  if (!_questList) throw std::logic_error("quest is not set up");
  auto& slots = StatusSlots(*_questList);
  const auto index = static_cast<std::size_t>(_id);
  if (index >= slots.size()) throw std::logic_error(fmt::format("no status for quest {} of {}", _id, _questList->Name()));
  slots[index] = status;
}

std::string Quest::Name() const { return _name.empty() ? SplitClassName(KindName()) : _name; }

std::string Quest::Description() const { return _description.empty() ? Name() : _description; }

std::string Quest::ProgressText(int progress) const { return fmt::format("{}/{}", progress, _targetProgress); }

void Quest::FillIn(std::string& text, std::string_view place, const std::string& with) {
  // The search resumes after the inserted text, so a replacement that contains the mark itself is
  // not filled in again.
  for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + with.size())) {
    text.replace(at, place.size(), with);
  }
}

std::string Quest::GetTranslation(const std::string& key) const {
  std::string text = LabelLocalization::Translate(key);
  FillIn(text, "[progress]", std::to_string(_progress));
  FillIn(text, "[targetProgress]", std::to_string(_targetProgress));
  return text;
}

// The amount is the new total, not a step: callers pass Progress() + 1. Progress is registered and
// announced before completion, so listeners get the final count first.
void Quest::UpdateQuestData(int amount) {
  _progress = amount;
  QuestsSystem::RegisterQuestProgress(*this, amount);
  OnProgress.Invoke(amount);
  if (ConditionHolds(Condition(), _progress, _targetProgress)) QuestsSystem::CompleteQuest(*this, true);
}

void Quest::Start() {
  _progress = StartingProgress();
  engine::Log::Info("Started quest: {} {} form {}, progress: {}", Name(), _id, _questList ? _questList->Name() : "",
                    _progress);
  // The status becomes Active before the hooks run, so OnQuestTake and OnQuestEnable already see a
  // started quest.
  SetStatus(QuestStatus::Active);
  // The cast gives null for other kinds of list, which track no current quest here.
  if (auto* sequence = dynamic_cast<SequenceQuestList*>(_questList)) sequence->SetCurrentQuest(_id);
  OnQuestTake();
  Enable();
  if (IQuestNotifications* reminders = QuestsSystem::Notifications()) reminders->SendQuestNotification(*this, true);
}

void Quest::Finish() {
  SetStatus(_questList && _questList->EnabledCompletion() ? QuestStatus::Completed : _defaultStats);
  // Unsubscribes before the finish hook, so events raised while the reward is paid no longer reach
  // this quest.
  Disable();
  OnQuestFinished();
}

void Quest::Drop() {
  SetStatus(_defaultStats);
  Disable();
  OnQuestDropped();
}

// Changes only the status. Unlike Drop, it leaves the subscription and progress alone and calls no
// hook.
void Quest::Reset() { SetStatus(_defaultStats); }

void Quest::Enable() {
  // The check keeps a quest that is already enabled from subscribing twice.
  if (!QuestsSystem::GetEnabled(*this)) OnQuestEnable();
}

void Quest::Disable() {
  if (!QuestsSystem::GetEnabled(*this)) return;
  engine::Log::Info("UNSUBSCRIBING");
  OnQuestDisable();
}

}  // namespace game
