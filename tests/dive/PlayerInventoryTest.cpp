/*
 * Checks the diver's bag: what it accepts by weight, which events it raises and how it empties
 * into the ingredient stock. The fixture builds an equipment table with one 10 kg inventory stat
 * before it creates the bag, and the bag accepts items until its weight has passed 13 kg. Each
 * test adds fish through TryAddIngredient and then reads the entries, the events or the stock.
 */
#include "bar/FoodFixture.h"
#include "bar/IngredientStorage.h"
#include "dive/PlayerInventory.h"
#include "economy/PlayerEquipment.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A bag with a 10 kg limit over the small food catalogue.
class PlayerInventoryTest : public test::FoodTest {
 protected:
  PlayerInventoryTest() {
    engine::GameObject& object = engine::CreateGameObject("Equipment");
    // Inactive until its list is set, so the table is activated with the stat in it.
    object.SetActive(false);
    auto& table = object.AddComponent<game::PlayerEquipment>();
    auto stat = std::make_shared<game::PlayerEquipment::Stat>();
    stat->_type = game::EquipmentType::Inventory;
    stat->_level = 1;
    stat->_defaultValue = 10.0f;
    stat->_increment = 0.0f;
    table._statsList = {stat};
    object.SetActive(true);
    bag = &engine::CreateGameObject("Player").AddComponent<game::PlayerInventory>();
  }

  /// A fish of its own weight, kept alive by the test.
  const game::Ingredient& FishOf(float kilograms) {
    auto fish = std::make_unique<game::Ingredient>();
    fish->_info._weight = kilograms;
    fish->_info._name = "Weight " + std::to_string(kilograms);
    // The vector owns pointers, so a fish keeps its address when the vector grows and earlier
    // references stay valid for the bag.
    _loose.push_back(std::move(fish));
    return *_loose.back();
  }

  game::PlayerInventory* bag = nullptr;

 private:
  std::vector<std::unique_ptr<game::Ingredient>> _loose;
};

TEST_F(PlayerInventoryTest, TheAddThatCrossesTheOverfillLineIsTakenTheNextIsRefused) {
  struct Case {
    std::vector<float> before;
    float item;
    bool accepted;
  };
  const Case cases[] = {
      {{12.9f}, 3.0f, true},       // 12.9 ≤ 13: taken, the bag ends at 15.9
      {{12.9f, 3.0f}, 0.1f, false},  // 15.9 > 13: refused, however light the item
      {{13.0f}, 5.0f, true},       // exactly at the line is not past it
      {{10.0f}, 0.5f, true},       // over the limit but within the overfill
  };
  for (const Case& c : cases) {
    // The bag is shared by the cases, so each one starts by emptying it.
    bag->ClearInventory();
    for (float weight : c.before) ASSERT_TRUE(bag->TryAddIngredient(FishOf(weight), 2));
    int refusals = 0;
    // Subscribed after the bag is filled, so only the add under test can count as a refusal.
    auto watch = bag->_onOverWeight.Subscribe([&] { ++refusals; });
    EXPECT_EQ(bag->TryAddIngredient(FishOf(c.item), 2), c.accepted) << "bag of " << bag->TotalWeight();
    EXPECT_EQ(refusals, c.accepted ? 0 : 1);
  }
}

TEST_F(PlayerInventoryTest, AnAddRaisesTheBagEventThenThePerBagThenTheProcessWideOne) {
  std::vector<std::string> order;
  auto a = bag->_onAddFish.Subscribe([&](const game::Ingredient&) { order.push_back("bag"); });
  auto b = bag->OnAddFish.Subscribe([&](const game::Ingredient&, std::int32_t stars) {
    order.push_back("per-bag " + std::to_string(stars));
  });
  auto c = game::PlayerInventory::OnAddFishStatic.Subscribe([&](const game::Ingredient& fish, std::int32_t stars) {
    // Reading the bag's size inside the listener shows that the fish is already stored when the
    // event is raised: it reports 1, not 0.
    order.push_back("static " + fish.Name() + " " + std::to_string(stars) + " in bag " +
                    std::to_string(bag->Entries().size()));
  });
  ASSERT_TRUE(bag->TryAddIngredient(*tuna, 2));
  EXPECT_EQ(order, (std::vector<std::string>{"bag", "per-bag 2", "static Tuna 2 in bag 1"}));
}

TEST_F(PlayerInventoryTest, ThrowingAwayTheOnlyItemEmptiesTheBag) {
  ASSERT_TRUE(bag->TryAddIngredient(*tuna, 2));
  const game::Ingredient* removed = nullptr;
  auto watch = bag->_onRemoveFish.Subscribe([&](const game::Ingredient* fish) { removed = fish; });
  // An index past the end is ignored rather than treated as an error; with one entry only index 0
  // is valid.
  bag->RemoveIngredient(5);  // past the end: nothing
  EXPECT_EQ(bag->Entries().size(), 1u);
  bag->RemoveIngredient(0);
  EXPECT_EQ(removed, tuna);
  EXPECT_TRUE(bag->Entries().empty());
  EXPECT_EQ(bag->TotalWeight(), 0.0f);
}

TEST_F(PlayerInventoryTest, SaveFishHandsEveryEntryToTheStock) {
  // The stock may already hold tuna, so the amounts are compared with this reading and not with
  // fixed numbers.
  const auto before = game::IngredientStorage::GetIngredientData(*tuna);
  ASSERT_TRUE(bag->TryAddIngredient(*tuna, 2));
  ASSERT_TRUE(bag->TryAddIngredient(*tuna, 1));
  ASSERT_TRUE(bag->TryAddIngredient(*salmon, 3));
  int removals = 0;
  auto watch = bag->_onRemoveFish.Subscribe([&](const game::Ingredient*) { ++removals; });

  bag->SaveFish();
  EXPECT_TRUE(bag->Entries().empty());
  EXPECT_EQ(removals, 0) << "emptying by the hand-over raises no event";
  const auto after = game::IngredientStorage::GetIngredientData(*tuna);
  // Two tuna were added with 2 and 1 stars. Both the amount and the total caught rise by 2, one
  // for each entry whatever its stars, while the star record keeps the higher value, 2.
  EXPECT_EQ(after.Amount, before.Amount + 2);
  EXPECT_EQ(after.TotalCaught, before.TotalCaught + 2);
  EXPECT_EQ(after.MaxStarsAmount, 2) << "the best of the star values offered";
  EXPECT_EQ(game::IngredientStorage::GetIngredientData(*salmon).MaxStarsAmount, 3);
}

}  // namespace
