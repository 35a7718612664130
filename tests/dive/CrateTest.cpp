/*
 * Opens crates and checks what comes out, when and where: the quest's board, pickups of caught
 * ingredients, or gems. The fixture supplies a pickup spawner, counts the opened crates and builds
 * crates with a short hold; a test marks ingredients as caught, interacts, steps time past the
 * hold and the delay after it, then looks up the pickups in the scene. Loot is partly random, so
 * those tests check ranges over many crates, while the item count is also tested alone with
 * scripted bounds.
 */
#include "bar/IngredientStorage.h"
#include "dive/Crate.h"
#include "dive/CrateLoot.h"
#include "dive/Loot.h"
#include "dive/LootSpawner.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "quests/QuestsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <vector>

namespace {

/// Crates over the quests' small game (tuna and salmon), with a pickup spawner; the
/// crates' hold is half a second.
class CrateTest : public test::QuestsTest {
 protected:
  static constexpr float kHold = 0.5f;

  CrateTest() {
    auto& spawner = engine::CreateGameObject("LootSpawner").AddComponent<game::LootSpawner>();
    spawner._lootPrefab = engine::Prefab<game::Loot>([]() -> engine::GameObject& {
      engine::GameObject& pickup = engine::CreateGameObject("Loot");
      pickup.AddComponent<game::Loot>();
      return pickup;
    });
    // The handler captures this fixture, so the handle is kept as a member beside the counter it
    // raises.
    opened = game::Crate::OnChestOpened.Subscribe([this](game::Crate&) { ++opens; });
  }

  game::Crate& MakeCrate(float x) {
    engine::GameObject& object = engine::CreateGameObject("Crate");
    object.transform().SetPosition({x, -20.0f, 0.0f});
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger.SetIsTrigger(true);
    auto& crate = object.AddComponent<game::Crate>();
    crate._waitTime = kHold;
    crate._ingredients = {tuna, salmon};
    return crate;
  }

  static void Caught(const game::Ingredient& ingredient) { game::IngredientStorage::AddIngredientAmount(ingredient, 1); }
  static std::vector<game::Loot*> Pickups() { return engine::FindObjectsOfType<game::Loot>(); }

  engine::Subscription opened;
  int opens = 0;
};

TEST_F(CrateTest, TheBoardComesOutOfTheFirstCrateWhileItsQuestWaitsAndLaterCratesHoldTheirOwnLoot) {
  Start();
  mainList->SetCurrentQuest(3);
  Caught(*tuna);
  game::Crate& first = MakeCrate(0.0f);
  game::Crate& second = MakeCrate(10.0f);
  // Taken now because the crate component is gone after opening, and `first` may not be used from
  // then on.
  engine::GameObject& firstObject = first.gameObject();
  StepFrames(1);

  first.Interact();
  StepSeconds(kHold + 0.02);
  EXPECT_EQ(opens, 1) << "counted as the hold completes";
  EXPECT_FALSE(first.Interactable());
  // Time since the interaction is now about 1.12 s; the loot is due at 0.5 + 0.7 = 1.2 s, and the
  // next step reaches 1.27 s.
  StepSeconds(0.6);
  EXPECT_TRUE(Pickups().empty()) << "nothing before 700 ms";
  StepSeconds(0.15);
  std::vector<game::Loot*> pickups = Pickups();
  ASSERT_EQ(pickups.size(), 1u) << "the board and nothing else";
  EXPECT_EQ(pickups[0]->GetIngredient(), nullptr);
  const engine::Vector3 at = pickups[0]->transform().position();
  // The pickup lands two units above the crate (-20 + 2 = -18), either straight over it or one
  // unit to the left.
  EXPECT_TRUE(at.x == -1.0f || at.x == 0.0f) << at.x;
  EXPECT_FLOAT_EQ(at.y, -18.0f);
  EXPECT_EQ(firstObject.GetComponent<game::Crate>(), nullptr) << "no longer usable";
  EXPECT_TRUE(engine::Ref<engine::GameObject>(firstObject)) << "but still there";

  pickups[0]->Interact();
  StepFrames(1);
  EXPECT_TRUE(game::PlayerData::Instance->WasabiBoardUnlocked);
  EXPECT_EQ(wasabi->Progress(), 1);

  const std::int32_t gems = Gems();
  second.Interact();
  StepSeconds(kHold + 0.8);
  EXPECT_EQ(opens, 2);
  pickups = Pickups();
  // A board has no ingredient, so a second one would fail here. The list is empty when the crate
  // held gems, which the gem count then has to prove.
  for (game::Loot* pickup : pickups) EXPECT_EQ(pickup->GetIngredient(), tuna);
  EXPECT_TRUE(!pickups.empty() || Gems() > gems) << "ingredients or gems, no second board";
}

TEST_F(CrateTest, DefaultLootIsOneToThreeOfACaughtIngredientWithTwoStarsOrOneToThreeGems) {
  Caught(*tuna);
  constexpr int kCrates = 40;
  std::vector<game::Crate*> crates;
  for (int i = 0; i < kCrates; ++i) crates.push_back(&MakeCrate(10.0f * static_cast<float>(i)));
  StepFrames(1);
  const std::int32_t gems = Gems();
  for (game::Crate* crate : crates) crate->Interact();
  StepSeconds(kHold + 0.8);

  std::map<int, int> perCrate;
  for (game::Loot* pickup : Pickups()) {
    EXPECT_EQ(pickup->GetIngredient(), tuna) << "only what was caught before";
    EXPECT_EQ(pickup->Stars(), 2);
    const engine::Vector3 at = pickup->transform().position();
    // Pickups lie at the crate's x or one unit left of it, so rounding up finds the crate: 29 and
    // 30 both give 3, and -1 gives 0.
    const int crate = static_cast<int>(std::ceil(at.x / 10.0f));
    EXPECT_TRUE(at.x == 10.0f * static_cast<float>(crate) || at.x == 10.0f * static_cast<float>(crate) - 1.0f) << at.x;
    ++perCrate[crate];
  }
  for (const auto& [crate, count] : perCrate) EXPECT_TRUE(count >= 1 && count <= 3) << crate << ": " << count;
  // A crate that left no pickup must have paid gems, one to three of them, which bounds the total
  // below.
  const int gemCrates = kCrates - static_cast<int>(perCrate.size());
  EXPECT_GT(gemCrates, 5);
  EXPECT_GT(perCrate.size(), 5u);
  EXPECT_GE(Gems() - gems, gemCrates);
  EXPECT_LE(Gems() - gems, 3 * gemCrates);
}

TEST_F(CrateTest, WithNothingEverCaughtEveryCrateHoldsGems) {
  constexpr int kCrates = 12;
  for (int i = 0; i < kCrates; ++i) MakeCrate(10.0f * static_cast<float>(i));
  StepFrames(1);
  const std::int32_t gems = Gems();
  // Nothing was marked as caught, so the crates' own list of tuna and salmon yields no pickup: 12
  // crates pay 12 to 36 gems.
  for (game::Crate* crate : engine::FindObjectsOfType<game::Crate>()) crate->Interact();
  StepSeconds(kHold + 0.8);
  EXPECT_TRUE(Pickups().empty());
  EXPECT_GE(Gems() - gems, kCrates);
  EXPECT_LE(Gems() - gems, 3 * kCrates);
}

TEST(CrateLootCountTest, ANewBoundBeforeEachItemStopsTheItemsOnceTheirNumberReachesIt) {
  struct Case {
    std::deque<int> bounds;
    int items;
  };
  const Case cases[] = {
      {{1}, 1},        // the first item always comes
      {{2, 1}, 2},
      {{3, 1}, 2},     // only the newest bound counts: the first alone would give 3
      {{2, 2}, 2},
      {{2, 3, 1}, 3},
      {{3, 3, 3}, 3},  // never past three
  };
  for (const Case& c : cases) {
    // A copy, since drawing empties the queue. It holds exactly one bound per expected item, so a
    // further draw would read an empty queue. With {2, 1} the first item leaves 1 < 2, a new bound
    // of 1 is drawn, the second item comes and 2 >= 1 stops it.
    std::deque<int> bounds = c.bounds;
    const int items = game::CrateLootCount([&bounds] {
      const int bound = bounds.front();
      bounds.pop_front();
      return bound;
    });
    EXPECT_EQ(items, c.items) << c.bounds.front();
  }

  // Bounds are 1 to 3, equally likely. One item needs a first bound of 1 (1/3); two need a first
  // bound above 1 and a second of at most 2 (2/3 * 2/3 = 4/9); three take the rest (2/9). The
  // fixed seed keeps the draws repeatable, and 0.02 is nearly four standard deviations at 9000
  // draws.
  engine::Random::InitState(7);
  std::map<int, int> counts;
  constexpr int kDraws = 9000;
  for (int i = 0; i < kDraws; ++i) ++counts[game::CrateLootCount([] { return engine::Random::Range(1, 4); })];
  EXPECT_NEAR(counts[1] / double(kDraws), 1.0 / 3.0, 0.02);
  EXPECT_NEAR(counts[2] / double(kDraws), 4.0 / 9.0, 0.02);
  EXPECT_NEAR(counts[3] / double(kDraws), 2.0 / 9.0, 0.02);
}

}  // namespace
