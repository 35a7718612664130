#include "scenes/BarQuestGuests.h"

#include "quests/BringFoodQuest.h"
#include "quests/QuestsSystem.h"
#include "scenes/BarWorld.h"

#include <algorithm>

namespace game {
namespace {

// The main-line quest a finished tutorial evening moves on to.
constexpr int kQuestAfterTutorialEvening = 2;

bool IsActive(const Quest& quest) {
  const std::vector<Quest*> active = QuestsSystem::ActiveQuests();
  return std::find(active.begin(), active.end(), &quest) != active.end();
}

// Only a main line that has not reached the quest yet moves on: every evening of a
// player still in the tutorial ends this way, and a quest done must not start again.
void MoveMainLineOn() {
  SequenceQuestList* main = QuestsSystem::MainQuest();
  if (!main) return;
  const std::vector<Quest*> quests = main->Quests();
  if (quests.size() <= static_cast<std::size_t>(kQuestAfterTutorialEvening)) return;
  const QuestStatus status = quests[kQuestAfterTutorialEvening]->Status();
  if (status == QuestStatus::Active || status == QuestStatus::Completed) return;
  main->SetCurrentQuest(kQuestAfterTutorialEvening);
}

}  // namespace

std::vector<CustomerSpawner::QuestCustomerTemplate> QuestGuestTemplates(const QuestLibrary& library,
                                                                          const BarLayout& layout) {
  std::vector<CustomerSpawner::QuestCustomerTemplate> templates;
  if (layout.questGuestLooks.empty()) return templates;
  for (const QuestList* list : library.Lists()) {
    for (const Quest* quest : list->Quests()) {
      if (!dynamic_cast<const BringFoodQuest*>(quest)) continue;
      const std::string& look = layout.questGuestLooks[templates.size() % layout.questGuestLooks.size()];
      templates.push_back({{quest}, QuestGuestPrefab(layout, look)});
    }
  }
  return templates;
}

void ConnectQuestGuests(CustomerSpawner& spawner, const QuestLibrary& library, const BarLayout& layout) {
  spawner._questCustomers = QuestGuestTemplates(library, layout);
  spawner._hooks.isQuestActive = IsActive;
  spawner._hooks.tutorialEveningEnded = MoveMainLineOn;
  engine::Ref<CustomerSpawner> flow = &spawner;
  QuestsSystem::OnQuestStarted.Bind(flow, [flow](Quest& quest) { flow->OnQuestStarted(quest); }).Release();
}

}  // namespace game
