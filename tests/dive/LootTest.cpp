/*
 * Follows a pickup from its spawn to its claim by the diver. Loot enters through the static
 * release event or a direct spawn, becomes an object with a trigger around it, and is offered to
 * the diver's interactions once the two overlap. Interacting tries the claim: a success removes
 * the pickup and raises the claimed event, while a failure leaves it in place for another try. The
 * fixture records the claimed items in order.
 */
#include "bar/Ingredient.h"
#include "dive/DiveFixture.h"
#include "dive/FishPresenter.h"
#include "dive/Loot.h"
#include "dive/LootSpawner.h"
#include "dive/PlayerInventory.h"
#include "engine/core/FindObjects.h"
#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A diver with a 10 kg bag (overfill to 13 kg) in reach of the spot where pickups appear.
class LootTest : public test::DiveTest {
 protected:
  void SetUp() override {
    MakeEquipment(0, 10.0f);
    MakePlayer({0.0f, -2.0f});
    bag = &presenter->gameObject().AddComponent<game::PlayerInventory>();
    presenter->_playerInventory = bag;
    engine::GameObject& object = engine::CreateGameObject("LootSpawner");
    spawner = &object.AddComponent<game::LootSpawner>();
    spawner->_lootPrefab = engine::Prefab<game::Loot>([]() -> engine::GameObject& {
      engine::GameObject& pickup = engine::CreateGameObject("Loot");
      auto& trigger = pickup.AddComponent<engine::CircleCollider2D>();
      trigger.SetRadius(1.0f);
      trigger.SetIsTrigger(true);
      pickup.AddComponent<game::Loot>();
      return pickup;
    });
    claims = spawner->_onLootClaimed.Subscribe([this](const game::Ingredient* item) { claimed.push_back(item); });
    fish._info._name = "Grouper";
    fish._info._weight = 4.0f;
    fish._info._image = "fish_grouper";
    StepFrames(1);
  }

  std::vector<game::Loot*> Pickups() { return engine::FindObjectsOfType<game::Loot>(); }

  game::PlayerInventory* bag = nullptr;
  game::LootSpawner* spawner = nullptr;
  game::Ingredient fish;
  engine::Subscription claims;
  std::vector<const game::Ingredient*> claimed;
};

TEST_F(LootTest, ReleasedFishLootBecomesAPickupThatScalesInWithItsStars) {
  game::FishPresenter::OnLootReleasedStatic.Invoke(fish, 2, {0.5f, -2.0f});
  const std::vector<game::Loot*> pickups = Pickups();
  ASSERT_EQ(pickups.size(), 1u);
  // Compared by address: the pickup refers to the very ingredient that was released, so that
  // object has to outlive the pickup.
  EXPECT_EQ(pickups[0]->GetIngredient(), &fish);
  EXPECT_EQ(pickups[0]->Stars(), 2);
  EXPECT_FLOAT_EQ(pickups[0]->transform().position().x, 0.5f);
  EXPECT_FLOAT_EQ(pickups[0]->transform().localScale().x, 0.0f);
  // The scale starts at 0, is still between 0.1 and 0.99 after 0.25 s, and has reached exactly 1
  // by 0.55 s.
  StepSeconds(0.25);
  EXPECT_GT(pickups[0]->transform().localScale().x, 0.1f);
  EXPECT_LT(pickups[0]->transform().localScale().x, 0.99f);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(pickups[0]->transform().localScale().x, 1.0f);
}

TEST_F(LootTest, ABagPastItsOverfillRefusesTheClaimAndThePickupStaysUntilThereIsRoom) {
  const game::Ingredient heavy = [] {
    game::Ingredient item;
    item._info._weight = 13.5f;
    return item;
  }();
  // An empty bag takes even 13.5 kg, because the line is tested against the weight already
  // carried. The 4 kg fish after it is refused, since 13.5 is past 13.
  ASSERT_TRUE(bag->TryAddIngredient(heavy, 1));  // 13.5 kg: past the 13 kg line
  game::LootSpawner::Spawn({0.0f, -2.0f}, fish, 2);
  StepFrames(2);
  ASSERT_EQ(interactions->Interactable(), Pickups().at(0)) << "the diver is inside the pickup's reach";

  // True although the bag refuses the fish: the result does not tell whether the claim went
  // through.
  EXPECT_TRUE(interactions->Interact(false));
  StepFrames(1);
  EXPECT_EQ(Pickups().size(), 1u) << "refused: the pickup stays";
  EXPECT_EQ(bag->Entries().size(), 1u);
  EXPECT_TRUE(claimed.empty());

  bag->RemoveIngredient(0);
  interactions->Interact(false);
  // The pickup is still under the diver until the frame is stepped, so the single bag entry and
  // single claim below show that it can't be taken twice.
  interactions->Interact(false);  // a second press in the same frame claims nothing more
  StepFrames(1);
  EXPECT_TRUE(Pickups().empty());
  ASSERT_EQ(bag->Entries().size(), 1u);
  EXPECT_EQ(bag->Entries()[0], (game::PlayerInventory::Entry{&fish, 2}));
  EXPECT_EQ(claimed, (std::vector<const game::Ingredient*>{&fish}));
  EXPECT_EQ(interactions->Interactable(), nullptr);
}

TEST_F(LootTest, APickupWithItsOwnClaimStaysWhileTheClaimFailsAndIsGoneOnceItHolds) {
  bool accept = false;
  int calls = 0;
  // This pickup carries a callback in place of an ingredient, and the callback's result decides
  // whether the claim holds.
  game::LootSpawner::Spawn({0.0f, -2.0f}, [&] { ++calls; return accept; }, "quest_board");
  StepFrames(2);
  interactions->Interact(false);
  StepFrames(1);
  ASSERT_EQ(Pickups().size(), 1u);
  accept = true;
  interactions->Interact(false);
  StepFrames(1);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Pickups().empty());
  // The claimed event is raised once, for the successful try only, and passes null because there
  // is no ingredient. The bag stays empty too.
  EXPECT_EQ(claimed, (std::vector<const game::Ingredient*>{nullptr}));
  EXPECT_TRUE(bag->Entries().empty());
}

}  // namespace
