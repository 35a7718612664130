/*
 * Fills a fixed set of rows from the list's quests of today. Nothing here follows later progress,
 * so Render must run again to show it.
 */
#include "quests/DailyQuestsListView.h"

#include "quests/DailyQuestList.h"
#include "quests/Quest.h"

namespace game {

void DailyQuestsListView::OnEnable() { Render(); }

void DailyQuestsListView::Render() {
  const std::vector<Quest*> today = _questList ? _questList->TodayQuests() : std::vector<Quest*>{};
  for (std::size_t i = 0; i < _questViews.size(); ++i) {
    const QuestView& row = _questViews[i];
    // With 3 rows and 2 quests, row 2 gets null and is hidden; quests beyond the last row are not
    // shown.
    const Quest* quest = i < today.size() ? today[i] : nullptr;
    if (row.Parent) row.Parent->SetActive(quest != nullptr);
    if (!quest) continue;
    if (row.Image) row.Image->sprite = quest->Image();
    if (row.Text) row.Text->SetText(quest->ConditionDescription());
  }
  if (_emptyNote) _emptyNote->SetActive(today.empty());
}

}  // namespace game
