/*
 * Keeps one quest of an ordered list current and derives the earlier and later quests from it.
 * Init, SetCurrentQuest and StartNextQuest all change it through SetCurrent, which starts the
 * quest if needed, rebuilds both lists and then raises OnQuestChange. A quest's Id() doubles as
 * its index in _quests, so the two must match.
 */
#include "quests/SequenceQuestList.h"

#include "engine/core/Log.h"
#include "quests/QuestsSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game {

std::vector<Quest*> SequenceQuestList::Quests() const {
  std::vector<Quest*> quests;
  quests.reserve(_quests.size());
  for (const auto& quest : _quests) quests.push_back(quest.get());
  return quests;
}

void SequenceQuestList::Init() {
  if (_quests.empty()) throw std::logic_error(fmt::format("quest list {} has no quests", _name));
  const auto active = std::find_if(_quests.begin(), _quests.end(),
                                   [](const auto& quest) { return quest->Status() == QuestStatus::Active; });
  SetCurrent(active == _quests.end() ? nullptr : active->get());
}

void SequenceQuestList::SetCurrentQuest(int i) {
  SetCurrent(i >= 0 && static_cast<std::size_t>(i) < _quests.size() ? _quests[static_cast<std::size_t>(i)].get()
                                                                     : nullptr);
}

void SequenceQuestList::StartNextQuest() {
  if (!_currentQuest) return;
  // With five quests, Id() 3 leads to index 4, while Id() 4 gives 5, which fails the size test and
  // leaves the last quest current.
  const int next = _currentQuest->Id() + 1;
  if (static_cast<std::size_t>(next) < _quests.size()) SetCurrentQuest(next);
}

// Starting the quest comes back here through the quest's own start, so listeners see
// the change more than once.
void SequenceQuestList::SetCurrent(Quest* quest) {
  _previousQuest = _currentQuest;
  _currentQuest = quest;
  if (quest && quest->Status() != QuestStatus::Active) QuestsSystem::StartQuest(*quest);
  // Rebuilt before the event, so listeners read lists that match the new current quest.
  UpdateQuestLists();
  OnQuestChange.Invoke(_currentQuest);
}

void SequenceQuestList::UpdateQuestLists() {
  std::size_t k = _quests.size();
  if (_currentQuest) {
    k = static_cast<std::size_t>(_currentQuest->Id());
  } else {
    const auto open = std::find_if(_quests.begin(), _quests.end(),
                                   [](const auto& quest) { return quest->Status() != QuestStatus::Completed; });
    k = static_cast<std::size_t>(open - _quests.begin());
  }
  const std::vector<Quest*> all = Quests();
  _completedQuests.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(k));
  // The current quest belongs to neither list: of five quests with 2 current, 0 and 1 go before
  // and 3 and 4 after. With none current and 2 the first unfinished, 2 itself opens the next list.
  const std::size_t nextFrom = _currentQuest ? k + 1 : k;
  _nextQuests.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(nextFrom, all.size())), all.end());

  // Finds something only when a quest is current, since otherwise the range stops at the first
  // unfinished one.
  std::vector<int> unfinished;
  for (const Quest* quest : _completedQuests) {
    if (quest->Status() != QuestStatus::Completed) unfinished.push_back(quest->Id());
  }
  if (!unfinished.empty()) {
    engine::Log::Warning("There is/are uncompleted quest/s ({}) in list {} before the current quest ({}).",
                         fmt::join(unfinished, ", "), _name, _currentQuest ? _currentQuest->Id() : -1);
  }
}

}  // namespace game
