/*
 * Forwards events from the bar, the dive, the shop and the scene switcher to the quest kinds and
 * the hat check, so neither end has to know the other. Enabling keeps one subscription per source
 * in a shared list, and each handler passes on just the arguments its quest kind takes. The dish
 * query runs the other way: the dish storage calls a function here that reads the active food
 * quests. Disabling undoes both.
 */
#include "scenes/QuestFeeds.h"

#include "bar/BarCustomer.h"
#include "bar/DishStorage.h"
#include "bar/QuestCustomer.h"
#include "bar/WasabiMinigame.h"
#include "dive/Crate.h"
#include "dive/PlayerInventory.h"
#include "dive/SubmarineManager.h"
#include "economy/PlayerEquipment.h"
#include "economy/Shop.h"
#include "quests/BringFoodQuest.h"
#include "quests/BringIngredientQuest.h"
#include "quests/CratesQuest.h"
#include "quests/DivesQuest.h"
#include "quests/QuestsSystem.h"
#include "quests/SubmarineQuest.h"
#include "quests/WasabiBoardQuest.h"
#include "rewards/QuestHats.h"
#include "shell/SceneSwitcher.h"

namespace game {
namespace {

// Quests with no dish set are skipped. Duplicates stay: two quests wanting the same dish put its
// id in the list twice.
std::vector<std::int32_t> FoodQuestDishes() {
  std::vector<std::int32_t> ids;
  for (const BringFoodQuest* quest : QuestsSystem::GetActiveQuests<BringFoodQuest>()) {
    if (quest->DishToBring()) ids.push_back(quest->DishToBring()->Id());
  }
  return ids;
}

}  // namespace

void QuestFeeds::OnEnable() {
  _feeds.push_back(BarCustomer::OnServedStatic.Subscribe([](BarCustomer& customer, const Dish& dish) {
    // The cast gives null for any other kind of customer, so the flag is true exactly when a
    // QuestCustomer was served.
    BringFoodQuest::OnDishServed.Invoke(dish, dynamic_cast<QuestCustomer*>(&customer) != nullptr);
  }));
  _feeds.push_back(PlayerInventory::OnAddFishStatic.Subscribe(
      [](const Ingredient& ingredient, std::int32_t stars) { BringIngredientQuest::OnFishAdded.Invoke(ingredient, stars); }));
  _feeds.push_back(Crate::OnChestOpened.Subscribe([](Crate&) { CratesQuest::OnCrateOpened.Invoke(); }));
  _feeds.push_back(SubmarineManager::OnSubmarineUsed.Subscribe([](Submarine&) { SubmarineQuest::OnSubmarineUsed.Invoke(); }));
  _feeds.push_back(SceneSwitcher::OnSceneChange.Subscribe([](std::int32_t index) { DivesQuest::OnSceneChange.Invoke(index); }));
  _feeds.push_back(WasabiMinigame::OnTutorialCompleted.Subscribe([] { WasabiBoardQuest::OnTutorialCompleted.Invoke(); }));
  _feeds.push_back(PlayerEquipment::OnUpgrade.Subscribe([](EquipmentType) { QuestHats::TryUnlockHats(); }));
  _feeds.push_back(Shop::OnGoldBought.Subscribe([] { QuestHats::TryUnlockHats(); }));
  // A function is handed over rather than a list, so each call sees the quests active at that
  // moment.
  DishStorage::ActiveFoodQuestDishes = FoodQuestDishes;
}

void QuestFeeds::OnDisable() {
  // Dropping the subscriptions disconnects the handlers; if they stayed, the next OnEnable would
  // make every event arrive twice.
  _feeds.clear();
  DishStorage::ActiveFoodQuestDishes = nullptr;
}

}  // namespace game
