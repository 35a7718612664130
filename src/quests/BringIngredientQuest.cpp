/*
 * Listens to OnFishAdded while enabled and adds one to the progress per matching entry, then pays
 * through PayQuestReward when finished.
 */
#include "quests/BringIngredientQuest.h"

#include "engine/data/TranslationKeys.h"
#include "quests/QuestRewards.h"
#include "ui/LabelLocalization.h"

namespace game {

std::string BringIngredientQuest::Image() const {
  return _ingredientToBring ? _ingredientToBring->Image() : std::string();
}

std::string BringIngredientQuest::NotificationBigImageID() const {
  return "fish_" + (_ingredientToBring ? engine::TranslationKey(_ingredientToBring->Name()) : std::string());
}

// With no ingredient set, the "[ingredient]" mark stays in the text.
std::string BringIngredientQuest::GetTranslation(const std::string& key) const {
  std::string text = Quest::GetTranslation(key);
  if (!_ingredientToBring) return text;
  FillIn(text, "[ingredient]", LabelLocalization::Translate(engine::TranslationKey(_ingredientToBring->Name())));
  return text;
}

void BringIngredientQuest::OnQuestEnable() {
  _feed = OnFishAdded.Subscribe([this](const Ingredient& ingredient, std::int32_t) {
    // Matches by address, so an equal copy would not count. The star value is ignored.
    if (&ingredient == _ingredientToBring) UpdateQuestData(Progress() + 1);
  });
}

void BringIngredientQuest::OnQuestFinished() { PayQuestReward(*this, kQuestGems); }

}  // namespace game
