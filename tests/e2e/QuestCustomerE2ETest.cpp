#include "bar/CustomerSpawner.h"
#include "bar/QuestCustomer.h"
#include "dive/PlayerInventory.h"
#include "e2e/BarSteps.h"
#include "engine/core/FindObjects.h"
#include "engine/media/SpriteRenderer.h"
#include "quests/BringFoodQuest.h"
#include "quests/BringIngredientQuest.h"
#include "quests/QuestsSystem.h"
#include "quests/SequenceQuestList.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

namespace {

using game::QuestStatus;
using game::SceneIndexConsts;
using test::GameDriver;

game::BringFoodQuest& FirstEvening() {
  return dynamic_cast<game::BringFoodQuest&>(*game::QuestsSystem::MainQuest()->Quests()[1]);
}

/// The first dive of a new player who lands a few sardines: the first main quest is
/// done, and the next, serving sardine nigiri, is active with fish in the stock for it.
void CatchSardines(GameDriver& game) {
  auto* bag = test::Diver(game).GetComponent<game::PlayerInventory>();
  ASSERT_TRUE(bag);
  auto& firstCatch = dynamic_cast<game::BringIngredientQuest&>(*game::QuestsSystem::MainQuest()->Quests()[0]);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(bag->TryAddIngredient(*firstCatch.IngredientToBring(), 2));
  ASSERT_EQ(FirstEvening().Status(), QuestStatus::Active);
}

game::QuestCustomer* SeatedQuestGuest() {
  for (game::QuestCustomer* guest : engine::FindObjectsOfType<game::QuestCustomer>()) {
    if (guest->Place()) return guest;
  }
  return nullptr;
}

TEST(QuestCustomerE2ETest, TheQuestGuestOrdersTheQuestDishAndServingItMovesTheQuestOnForGood) {
  GameDriver game;
  test::ArriveAtTheBar(game, [&] { CatchSardines(game); });
  game::BringFoodQuest& quest = FirstEvening();
  game.RunSeconds(0.5);

  // Seated before the opening, in a quest look with the quest's mark, asking for its dish.
  game::QuestCustomer* guest = SeatedQuestGuest();
  ASSERT_NE(guest, nullptr);
  ASSERT_EQ(guest->DishToEat(), quest.DishToBring());
  EXPECT_EQ(guest->_image->sprite, quest.DishToBring()->Icon());
  EXPECT_TRUE(guest->_bubble->activeInHierarchy());
  EXPECT_NE(guest->transform().Find("QuestBadge"), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<game::CustomerSpawner>()->CustomersCount(), 0)
      << "a quest guest is not one of the evening's guests";

  int questDishesServed = 0;
  bool questGuestServed = false;
  auto served = game::BarCustomer::OnServedStatic.Subscribe([&](game::BarCustomer& customer, const game::Dish& dish) {
    if (&dish == quest.DishToBring()) ++questDishesServed;
    if (&customer == guest) questGuestServed = true;
  });
  game.Hold(GameDriver::T("bar_open_hold"), 1.2);
  game.RunSeconds(1.0);
  // The cook makes the quest dish first, and shows it.
  EXPECT_EQ(game.Find("Bar/Cook/Dishes/Slot0/Icon")->GetComponent<engine::SpriteRenderer>()->sprite,
            quest.DishToBring()->Icon());
  ASSERT_TRUE(test::ServeAutomatically(game, [&] { return questGuestServed; }, 60.0));
  EXPECT_EQ(quest.Progress(), questDishesServed);
  ASSERT_GE(quest.Progress(), 1);
  ASSERT_EQ(quest.Status(), QuestStatus::Active);

  // The player quits mid-evening; the quest is as far along at the next start.
  const int progress = quest.Progress();
  served.Reset();
  game.Stop();
  game.Start();
  ASSERT_TRUE(game.RunUntil([&] { return game.SceneIndex() == SceneIndexConsts::DIVE; }));
  EXPECT_EQ(FirstEvening().Status(), QuestStatus::Active);
  EXPECT_EQ(FirstEvening().Progress(), progress);
}

}  // namespace
