/*
 * Runs a two-stage quest whose progress picks the picture and the text: 0 while the board is
 * sought, 1 once it is found, 2 when done. Gems are paid at both stages, first in UpdateQuestData
 * and then in OnQuestFinished.
 */
#include "quests/WasabiBoardQuest.h"

#include "engine/core/Log.h"
#include "quests/QuestRewards.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "ui/LabelLocalization.h"

namespace game {

std::string WasabiBoardQuest::Image() const {
  switch (Progress()) {
    case 0: return _chestSprite;
    case 1:
    case 2: return _wasabiSprite;
    default: engine::Log::Error("WasabiBoardQuest: no picture for progress {}", Progress()); return {};
  }
}

std::string WasabiBoardQuest::ConditionDescription() const {
  switch (Progress()) {
    case 0: return LabelLocalization::Translate("find_board_in_chest");
    case 1: return LabelLocalization::Translate("rub_wasabi_on_board");
    case 2: return LabelLocalization::Translate("wasabi_quest_completed");
    default: engine::Log::Error("WasabiBoardQuest: no text for progress {}", Progress()); return {};
  }
}

void WasabiBoardQuest::UpdateQuestData(int amount) {
  Quest::UpdateQuestData(amount);
  // The base update runs for every amount; the unlock, save and gems follow only for 1, and only
  // with a player record loaded.
  if (amount != 1 || !PlayerData::Instance) return;
  PlayerData::Instance->WasabiBoardUnlocked = true;
  PlayerDataSaver::Save();
  PayQuestGems(kQuestGems);
}

void WasabiBoardQuest::OnQuestEnable() { _feed = OnTutorialCompleted.Subscribe([this] { UpdateQuestData(2); }); }

void WasabiBoardQuest::OnQuestFinished() { PayQuestGems(kQuestGems); }

}  // namespace game
