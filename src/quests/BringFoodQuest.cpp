/*
 * Listens to OnDishServed while enabled and raises progress by one for each matching dish, then
 * pays through PayQuestReward when finished. Without a wanted dish, the texts fall back and
 * nothing counts.
 */
#include "quests/BringFoodQuest.h"

#include "engine/data/TranslationKeys.h"
#include "quests/QuestRewards.h"
#include "ui/LabelLocalization.h"

namespace game {

std::string BringFoodQuest::Image() const { return _dishToBring ? _dishToBring->Icon() : std::string(); }

std::string BringFoodQuest::NotificationBigImageID() const {
  return "sushi_" + (_dishToBring ? engine::TranslationKey(_dishToBring->Name()) : std::string());
}

std::string BringFoodQuest::GetTranslation(const std::string& key) const {
  std::string text = Quest::GetTranslation(key);
  if (!_dishToBring) return text;
  FillIn(text, "[dish]", LabelLocalization::Translate(engine::TranslationKey(_dishToBring->Name())));
  return text;
}

void BringFoodQuest::OnQuestEnable() {
  _feed = OnDishServed.Subscribe([this](const Dish& dish, bool questCustomer) { OnServed(dish, questCustomer); });
}

// Dishes match by address, so only the very object _dishToBring points to counts; an equal copy
// would not.
void BringFoodQuest::OnServed(const Dish& dish, bool questCustomer) {
  if (_onlyQuestCustomers && !questCustomer) return;
  if (&dish == _dishToBring) UpdateQuestData(Progress() + 1);
}

void BringFoodQuest::OnQuestFinished() { PayQuestReward(*this, kQuestGems); }

}  // namespace game
