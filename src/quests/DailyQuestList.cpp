/*
 * Decides which quests make up today's set and which chest each one pays. FindNewQuests starts a
 * new set, while RefreshQuests rebuilds the same state from stored quest statuses. Both fill
 * _todayQuests in order, and a quest's position there is the slot that picks its chest template
 * for GetChest.
 */
#include "quests/DailyQuestList.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "quests/QuestsSystem.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game {

std::vector<Quest*> DailyQuestList::Quests() const {
  std::vector<Quest*> quests;
  quests.reserve(_defaultQuests.size() + _rareQuests.size() + _epicQuests.size());
  for (const auto* pool : {&_defaultQuests, &_rareQuests, &_epicQuests}) {
    for (const auto& quest : *pool) quests.push_back(quest.get());
  }
  return quests;
}

void DailyQuestList::Init() {
  _completions = QuestsSystem::OnQuestCompleted.Subscribe([this](Quest& quest) { OnQuestCompleted(quest); });
}

// Completions of other lists arrive here too, so the quest is looked up in this list's pools
// first.
void DailyQuestList::OnQuestCompleted(Quest& quest) {
  const std::vector<Quest*> all = Quests();
  if (std::find(all.begin(), all.end(), &quest) != all.end()) _completedQuests.push_back(&quest);
}

// A slot beyond the templates is an authoring error the loader refuses; a missing
// one must not crash a player's day.
const ChestTemplate& DailyQuestList::SlotTemplate(std::size_t slot) const {
  if (_chests.empty()) throw std::logic_error(fmt::format("quest list {} has no chest templates", _name));
  // Later slots share the last template: with 3 templates, slot 5 uses index 2. The empty check
  // must come first, because size() - 1 would wrap around.
  return _chests[std::min(slot, _chests.size() - 1)];
}

void DailyQuestList::RefreshQuests() {
  _todayQuests.clear();
  _completedQuests.clear();
  _chestMap.clear();
  for (Quest* quest : Quests()) {
    const QuestStatus status = quest->Status();
    if (status == QuestStatus::Active || status == QuestStatus::Completed) _todayQuests.push_back(quest);
    if (status == QuestStatus::Completed) _completedQuests.push_back(quest);
  }
  // The map points into _chests, so growing or replacing that vector while the map is filled would
  // leave dangling pointers.
  for (std::size_t i = 0; i < _todayQuests.size(); ++i) _chestMap[_todayQuests[i]] = &SlotTemplate(i);
}

void DailyQuestList::FindNewQuests() {
  // Loops over a copy, so the loop stays valid even if a reset were to change _todayQuests.
  for (Quest* quest : std::vector<Quest*>(_todayQuests)) QuestsSystem::ResetQuest(*quest);
  _todayQuests.clear();
  _completedQuests.clear();
  _chestMap.clear();

  PlayerData& data = *PlayerData::Instance;
  ++data.DailyQuestsRefreshed;
  PlayerDataSaver::Save();

  // The counter is one-based after the increment: with 3 patterns, renewals 1 to 3 use patterns 0
  // to 2, and renewal 4 draws at random.
  const auto n = static_cast<std::size_t>(data.DailyQuestsRefreshed);
  if (n > _patterns.size()) {
    for (const auto* pool : {&_defaultQuests, &_rareQuests, &_epicQuests}) {
      if (pool->empty()) continue;
      const int pick = engine::Random::Range(0, static_cast<int>(pool->size()));
      StartQuest(*(*pool)[static_cast<std::size_t>(pick)]);
    }
  } else {
    for (Quest* quest : _patterns[n - 1].Quests) StartQuest(*quest);
  }
}

void DailyQuestList::StartQuest(Quest& quest) {
  _todayQuests.push_back(&quest);
  QuestsSystem::StartQuest(quest);
  // The quest is already in the list, so its slot is size() - 1: the first quest started gets slot
  // 0.
  _chestMap[&quest] = &SlotTemplate(_todayQuests.size() - 1);
}

Chest DailyQuestList::GetChest(const Quest& quest) const {
  const auto found = _chestMap.find(&quest);
  if (found != _chestMap.end()) return found->second->Produce();
  // Started outside the renewal (a developer or a test): pay it as the next slot.
  engine::Log::Warning("Quest {} of {} is not one of today's; paid with the next slot's chest", quest.Id(), _name);
  return SlotTemplate(_todayQuests.size()).Produce();
}

}  // namespace game
