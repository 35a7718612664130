/*
 * Shows the list's current quest and redraws on three events: a change of quest, progress of that
 * quest and a change of language. Each path ends in Render, which reads the current quest afresh
 * from the list.
 */
#include "quests/SequenceQuestViewer.h"

#include "engine/localization/Localization.h"
#include "quests/Quest.h"
#include "quests/SequenceQuestList.h"

namespace game {

void SequenceQuestViewer::OnEnable() {
  if (_list) _questChange = _list->OnQuestChange.Subscribe([this](Quest* quest) { Follow(quest); });
  _language = engine::Localization::OnLanguageChange.Subscribe([this] { Render(); });
  // Catches up with changes raised while disabled, when nothing was subscribed.
  Follow(_list ? _list->CurrentQuest() : nullptr);
}

void SequenceQuestViewer::OnDisable() {
  _questChange.Reset();
  _progress.Reset();
  _language.Reset();
}

void SequenceQuestViewer::Follow(Quest* quest) {
  // Dropped first, so a null quest leaves no progress subscription behind.
  _progress.Reset();
  if (quest) _progress = quest->OnProgress.Subscribe([this](int) { Render(); });
  Render();
}

void SequenceQuestViewer::Render() {
  const Quest* quest = _list ? _list->CurrentQuest() : nullptr;
  if (_image) {
    _image->SetEnabled(quest != nullptr);
    if (quest) _image->sprite = quest->Image();
  }
  if (_text) {
    _text->SetEnabled(quest != nullptr);
    _text->SetText(quest ? quest->ConditionDescription() : std::string());
  }
}

}  // namespace game
