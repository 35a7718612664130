#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "dive/Loot.h"
#include "dive/Medusa.h"
#include "dive/PlayerInventory.h"
#include "dive/PlayerPresenter.h"
#include "e2e/DiveSteps.h"
#include "engine/core/FindObjects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using test::GameDriver;

// A fish cut down with the knife leaves its loot in the water; the player swims to each
// pickup and takes it with the use key, and it goes into the bag with one star.
TEST(LootE2ETest, AFishKilledWithTheKnifeLeavesPickupsThePlayerTakesIntoTheBag) {
  GameDriver game;
  game.WriteSaves([] { engine::PlayerPrefs::SetInt("SpellLevel_Knife", 1); });
  ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
  game::PlayerInventory* bag = test::Diver(game).GetComponent<game::PlayerPresenter>()->GetPlayerInventory();
  ASSERT_TRUE(bag);

  game::FishPresenter* fish = nullptr;
  for (game::FishPresenter* candidate : engine::FindObjectsOfType<game::FishPresenter>(true))
    if (!fish && candidate->Part<game::Medusa>()) fish = candidate;  // slow enough to catch
  ASSERT_TRUE(fish) << "the sea holds no jellyfish";
  const std::vector<const game::Ingredient*> loot(fish->GetFish()->_fishInfo._loot.begin(),
                                                  fish->GetFish()->_fishInfo._loot.end());
  ASSERT_FALSE(loot.empty());
  test::BringToTheDiver(game, *fish, {2.0f, 0.0f});
  ASSERT_TRUE(test::KnifeDown(game, *fish, 20.0));
  EXPECT_TRUE(engine::FindObjectsOfType<game::Loot>().empty()) << "the loot comes out a moment after the kill";
  game.RunSeconds(1.0);

  ASSERT_EQ(engine::FindObjectsOfType<game::Loot>().size(), loot.size());
  const std::size_t before = bag->Entries().size();
  // Pickups may lie on one another: the use key takes whichever is current, one a press.
  for (std::size_t taken = 0; taken < loot.size(); ++taken) {
    const std::vector<game::Loot*> left = engine::FindObjectsOfType<game::Loot>();
    ASSERT_EQ(left.size(), loot.size() - taken);
    const bool in = test::SwimInto(game, *left.front());
    ASSERT_TRUE(in) << "never reached a pickup";
    game.PressKey(engine::Key::E);
    game.RunFrames(2);
  }
  EXPECT_TRUE(engine::FindObjectsOfType<game::Loot>().empty()) << "a taken pickup is gone";
  ASSERT_EQ(bag->Entries().size(), before + loot.size());
  for (std::size_t i = 0; i < loot.size(); ++i) {
    const game::PlayerInventory::Entry entry = bag->Entries()[before + i];
    EXPECT_NE(std::find(loot.begin(), loot.end(), entry.first), loot.end());
    EXPECT_EQ(entry.second, 1);
  }
}

}  // namespace
