/*
 * Raises the game's static events by hand and checks that the QuestFeeds component passes them on
 * to quests and hat achievements. The fixture adds the component in its constructor, so it exists
 * before a test starts the quests or raises an event. Tests then start a quest, invoke an event
 * with a freshly made sender, and read progress or status straight away, without running a frame.
 */
#include "../quests/QuestsFixture.h"

#include "bar/BarCustomer.h"
#include "bar/DishStorage.h"
#include "bar/QuestCustomer.h"
#include "bar/WasabiMinigame.h"
#include "dive/Crate.h"
#include "dive/PlayerInventory.h"
#include "dive/SubmarineManager.h"
#include "economy/Shop.h"
#include "rewards/QuestHats.h"
#include "scenes/QuestFeeds.h"

#include <gtest/gtest.h>

namespace {

class QuestFeedsTest : public test::QuestsTest {
 protected:
  QuestFeedsTest() { engine::CreateGameObject("Feeds").AddComponent<game::QuestFeeds>(); }

  template <class T>
  static T& Make(const char* name) {
    return engine::CreateGameObject(name).AddComponent<T>();
  }
};

TEST_F(QuestFeedsTest, TheGamesEventsReachTheirQuests) {
  Start();
  dailyServe->_onlyQuestCustomers = true;
  // A target of 5 keeps one serving from finishing the quest. Both servings below are of the same
  // dish, so only the kind of customer can explain a progress of 1.
  dailyServe->_targetProgress = 5;
  game::QuestsSystem::StartQuest(*dailyServe);
  game::BarCustomer::OnServedStatic.Invoke(Make<game::BarCustomer>("Guest"), *tunaRoll);
  game::BarCustomer::OnServedStatic.Invoke(Make<game::QuestCustomer>("QuestGuest"), *tunaRoll);
  EXPECT_EQ(dailyServe->Progress(), 1) << "only the quest customer counts";

  game::Crate::OnChestOpened.Invoke(Make<game::Crate>("Crate"));
  EXPECT_EQ(dailyCrates->Progress(), 1);
  dailySubmarine->_targetProgress = 5;
  game::QuestsSystem::StartQuest(*dailySubmarine);
  game::SubmarineManager::OnSubmarineUsed.Invoke(Make<game::Submarine>("Submarine"));
  EXPECT_EQ(dailySubmarine->Progress(), 1);

  // The sequence list is moved to the quest under test before its event is raised.
  mainList->SetCurrentQuest(0);
  game::PlayerInventory::OnAddFishStatic.Invoke(*tuna, 2);
  EXPECT_EQ(StatusOf(catchTuna), game::QuestStatus::Completed);
  mainList->SetCurrentQuest(3);
  game::WasabiMinigame::OnTutorialCompleted.Invoke();
  EXPECT_EQ(StatusOf(wasabi), game::QuestStatus::Completed);
}

TEST_F(QuestFeedsTest, TheBarAsksWhichDishesTheFoodQuestsWant) {
  Start();
  // Stops the test here if no callback was installed, before the next line calls it.
  ASSERT_TRUE(game::DishStorage::ActiveFoodQuestDishes);
  EXPECT_TRUE(game::DishStorage::ActiveFoodQuestDishes().empty());
  game::QuestsSystem::StartQuest(*dailyServe);
  EXPECT_EQ(game::DishStorage::ActiveFoodQuestDishes(), (std::vector<std::int32_t>{tunaRoll->Id()}));
}

TEST_F(QuestFeedsTest, UpgradesAndExchangesCheckTheHatAchievements) {
  game::SkinsData hats;
  hats._hats.resize(80);
  hats.SetUp();
  game::SkinsSystem::SetData(&hats);
  game::PlayerData::Instance->TutorialFinished = true;
  game::Shop::OnGoldBought.Invoke();
  EXPECT_TRUE(game::SkinsSystem::GetHatUnlocked(game::QuestHats::BACHELOR));
  // Setting the level directly raises no upgrade event, so the hat stays locked although the level
  // is already 25. AddLevel below does raise it, and the check then runs.
  game::PlayerEquipment::GetStat(game::EquipmentType::Harpoon).SetLevel(25);
  EXPECT_FALSE(game::SkinsSystem::GetHatUnlocked(game::QuestHats::MUSHROOM)) << "no upgrade event yet";
  game::PlayerEquipment::AddLevel(game::EquipmentType::Harpoon);
  EXPECT_TRUE(game::SkinsSystem::GetHatUnlocked(game::QuestHats::MUSHROOM));
  // One chest for each of the two hats unlocked above.
  EXPECT_EQ(game::PlayerData::Instance->HatChests->size(), 2u);
}

}  // namespace
