/*
 * Checks what makes each kind of quest progress, complete and pay. The tests raise the game's
 * static events by hand and read progress, status, gems and queued chests. Start comes before any
 * event, and a quest has to be active to count: main-line quests are made current by index with
 * SetCurrentQuest, daily ones are started with StartQuest where needed.
 */
#include "QuestsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::QuestStatus;
using game::QuestsSystem;

class QuestKindsTest : public test::QuestsTest {
 protected:
  // Every game event a kind may listen to, raised once each.
  void RaiseEveryEvent(const std::string& except) {
    // The lambdas capture by reference and are called before this function returns. The upgrade
    // entry really raises the knife level, so its effect adds up over repeated calls.
    const std::vector<std::pair<std::string, std::function<void()>>> events{
        {"served", [&] { game::BringFoodQuest::OnDishServed.Invoke(*tunaRoll, true); }},
        {"bagged", [&] { game::BringIngredientQuest::OnFishAdded.Invoke(*tuna, 1); }},
        {"crate", [] { game::CratesQuest::OnCrateOpened.Invoke(); }},
        {"dive", [] { game::DivesQuest::OnSceneChange.Invoke(2); }},
        {"submarine", [] { game::SubmarineQuest::OnSubmarineUsed.Invoke(); }},
        {"upgrade", [] { game::PlayerEquipment::AddLevel(game::EquipmentType::Knife); }},
        {"wasabi", [] { game::WasabiBoardQuest::OnTutorialCompleted.Invoke(); }},
    };
    for (const auto& [name, raise] : events) {
      // A name that matches no entry excludes nothing, so a misspelt one would raise all the
      // events.
      if (name != except) raise();
    }
  }
};

TEST_F(QuestKindsTest, EachKindCountsOnlyItsOwnEvent) {
  Start();
  struct Case {
    game::Quest* quest;
    std::string event;
  };
  // Raised with callbacks on, a completion would move the main line; the daily quests
  // finish with a chest, which is enough to tell.
  dailyCrates->_targetProgress = 5;
  dailyServe->_targetProgress = 5;
  const Case cases[] = {{dailyServe, "served"}, {dailyCrates, "crate"}, {dailyDives, "dive"},
                        {dailySubmarine, "submarine"}};
  // StartQuest makes sure that the quest is listening, since not all four are on the first day's
  // list. Within this loop the crate and served events are each raised in three of the four
  // rounds, which stays below the target of five.
  for (const Case& c : cases) {
    QuestsSystem::StartQuest(*c.quest);
    const int before = c.quest->Progress();
    RaiseEveryEvent(c.event);
    EXPECT_EQ(c.quest->Progress(), before) << c.event;
  }
  // Indices in the main list: 0 is the tuna catch, 1 the knife upgrade, 2 the crates, 3 the wasabi
  // board.
  mainList->SetCurrentQuest(0);
  RaiseEveryEvent("bagged");
  EXPECT_EQ(StatusOf(catchTuna), QuestStatus::Active);
  mainList->SetCurrentQuest(3);
  RaiseEveryEvent("wasabi");
  EXPECT_EQ(wasabi->Progress(), 0);
}

TEST_F(QuestKindsTest, IngredientQuestCountsEveryStarRatingOfItsFishOnly) {
  // The target is above the two matching catches, so the quest stays open and its progress can be
  // read. The second argument is the star rating, not an amount: ratings 3 and 1 add one each,
  // giving 2.
  catchTuna->_targetProgress = 3;
  Start();
  mainList->SetCurrentQuest(0);
  game::BringIngredientQuest::OnFishAdded.Invoke(*tuna, 3);
  game::BringIngredientQuest::OnFishAdded.Invoke(*salmon, 3);
  game::BringIngredientQuest::OnFishAdded.Invoke(*tuna, 1);
  EXPECT_EQ(catchTuna->Progress(), 2);
}

TEST_F(QuestKindsTest, FoodQuestForQuestCustomersIgnoresOrdinaryGuests) {
  dailyServe->_onlyQuestCustomers = true;
  Start();
  QuestsSystem::StartQuest(*dailyServe);
  // The dish is the same in both calls; only the flag for a quest customer differs.
  game::BringFoodQuest::OnDishServed.Invoke(*tunaRoll, false);
  EXPECT_EQ(dailyServe->Progress(), 0);
  game::BringFoodQuest::OnDishServed.Invoke(*tunaRoll, true);
  EXPECT_EQ(dailyServe->Progress(), 1);
}

TEST_F(QuestKindsTest, UpgradeQuestStartsAtTheCurrentLevel) {
  Start();
  mainList->SetCurrentQuest(1);
  // Progress is taken from the equipment when the quest becomes current: the knife is already at
  // level 2, so one more level completes the quest. The harpoon level in between must not count.
  EXPECT_EQ(knifeTo3->ConditionDescription(), "2/3");
  game::PlayerEquipment::AddLevel(game::EquipmentType::Harpoon);
  EXPECT_EQ(StatusOf(knifeTo3), QuestStatus::Active);
  game::PlayerEquipment::AddLevel(game::EquipmentType::Knife);
  EXPECT_EQ(StatusOf(knifeTo3), QuestStatus::Completed);
  EXPECT_EQ(mainList->CurrentQuest(), mainCrates);
}

TEST_F(QuestKindsTest, RewardsArePaidOnce) {
  Start();
  // Read after Start, so that only rewards from the steps below show up in the difference.
  const std::int32_t gems = Gems();
  // Main line: 3 gems for a catch; nothing for crates.
  mainList->SetCurrentQuest(0);
  game::BringIngredientQuest::OnFishAdded.Invoke(*tuna, 2);
  // The first catch completes the quest and pays; this repeat must add nothing.
  game::BringIngredientQuest::OnFishAdded.Invoke(*tuna, 2);
  EXPECT_EQ(Gems(), gems + 3);
  mainList->SetCurrentQuest(2);
  game::CratesQuest::OnCrateOpened.Invoke();
  game::CratesQuest::OnCrateOpened.Invoke();
  EXPECT_EQ(StatusOf(mainCrates), QuestStatus::Completed);
  EXPECT_EQ(Gems(), gems + 3);
  // The daily crates quest (slot 0) queued its chest once, although crates kept coming.
  game::CratesQuest::OnCrateOpened.Invoke();
  // Fatal, because the next line reads the first chest. The daily quest heard the same crate
  // events as the main-line one, so both kinds of reward are tested by the same calls.
  ASSERT_EQ(QueuedChests(), 1u);
  EXPECT_EQ((*game::PlayerData::Instance->Chests)[0].Gold, 100);
  EXPECT_EQ(QueuedChests(), 1u);
}

TEST_F(QuestKindsTest, WasabiBoardPaysAtThePickupAndAtTheEnd) {
  Start();
  mainList->SetCurrentQuest(3);
  const std::int32_t gems = Gems();
  EXPECT_EQ(wasabi->Image(), wasabi->_chestSprite);
  // The lookup's result is used directly, so the wasabi quest has to be the active one at this
  // point. The pickup unlocks the board and pays 3 gems but leaves the quest active; finishing the
  // tutorial completes it and pays 3 more, 6 in all.
  game::QuestsSystem::TryGetActiveQuest<game::WasabiBoardQuest>()->UpdateQuestData(1);
  EXPECT_TRUE(game::PlayerData::Instance->WasabiBoardUnlocked);
  EXPECT_EQ(StatusOf(wasabi), QuestStatus::Active);
  EXPECT_EQ(Gems(), gems + 3);
  game::WasabiBoardQuest::OnTutorialCompleted.Invoke();
  EXPECT_EQ(StatusOf(wasabi), QuestStatus::Completed);
  EXPECT_EQ(Gems(), gems + 6);
}

}  // namespace
