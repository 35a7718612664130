#include "bar/IngredientStorage.h"
#include "dive/Crate.h"
#include "dive/Loot.h"
#include "dive/FishPresenter.h"
#include "dive/PlayerInventory.h"
#include "dive/PlayerPresenter.h"
#include "e2e/DiveSteps.h"
#include "economy/PlayerMoney.h"
#include "engine/core/FindObjects.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using test::GameDriver;

std::int32_t Gems() { return game::PlayerMoney::GetCurrency(game::Currency::Gems).Amount(); }

// The player swims to the nearest crate and holds the hold control by it: the lid opens,
// and a moment later it gives gems or pickups of a fish caught before, which the player
// takes into the bag. An opened crate cannot be opened again.
TEST(CrateE2ETest, ACrateOpenedByHoldingReleasesLootThePlayerCanTake) {
  GameDriver game;
  // A suit and tank for the coral shelf's depth.
  game.WriteSaves([] {
    engine::PlayerPrefs::SetInt("SpellLevel_DivingSuit", 4);
    engine::PlayerPrefs::SetInt("SpellLevel_AirTank", 6);
  });
  ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
  const game::Ingredient* caught = game.Setup().catalogues->_ingredientsPreset.Ingredients().front();
  game::IngredientStorage::AddIngredientAmount(*caught, 1);  // as if brought home on an earlier dive

  // A fish that bumps the diver breaks off a hold, and the shelf is busy; this is about crates.
  for (game::FishPresenter* fish : engine::FindObjectsOfType<game::FishPresenter>(true)) engine::Destroy(fish->gameObject());
  int opened = 0;
  auto counted = game::Crate::OnChestOpened.Subscribe([&](game::Crate&) { ++opened; });
  // A crate holds ingredients or gems, even odds: open crates until one holds ingredients.
  std::vector<game::Loot*> pickups;
  for (int tries = 0; tries < 3 && pickups.empty(); ++tries) {
    game::Crate* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (game::Crate* crate : engine::FindObjectsOfType<game::Crate>()) {
      const engine::Vector3 p = crate->transform().position();
      const float distance = (engine::Vector2{p.x, p.y} - test::DiverPosition(game)).magnitude();
      if (distance < best) best = distance, nearest = crate;
    }
    ASSERT_TRUE(nearest) << "the sea holds no crate";
    engine::GameObject& crateObject = nearest->gameObject();
    ASSERT_TRUE(test::SwimInto(game, *nearest, 40.0));

    const std::int32_t gems = Gems();
    game.Hold(GameDriver::T("dive_hold"), 2.7);
    EXPECT_EQ(opened, tries + 1);
    game.RunSeconds(0.8);
    EXPECT_EQ(crateObject.GetComponent<game::Crate>(), nullptr) << "an opened crate is used up";
    pickups = engine::FindObjectsOfType<game::Loot>();
    if (pickups.empty()) {
      EXPECT_GT(Gems(), gems) << "the crate gave nothing";
    } else {
      EXPECT_EQ(Gems(), gems) << "ingredients or gems, not both";
    }
  }
  ASSERT_FALSE(pickups.empty()) << "three crates in a row held gems (a one-in-eight draw of this seed)";

  game::PlayerInventory* bag = test::Diver(game).GetComponent<game::PlayerPresenter>()->GetPlayerInventory();
  const std::size_t before = bag->Entries().size();
  for (std::size_t taken = 0; taken < pickups.size(); ++taken) {
    const std::vector<game::Loot*> left = engine::FindObjectsOfType<game::Loot>();
    ASSERT_FALSE(left.empty());
    ASSERT_TRUE(test::SwimInto(game, *left.front()));
    game.PressKey(engine::Key::E);
    game.RunFrames(2);
  }
  ASSERT_EQ(bag->Entries().size(), before + pickups.size());
  for (std::size_t i = before; i < bag->Entries().size(); ++i)
    EXPECT_EQ(bag->Entries()[i], (game::PlayerInventory::Entry{caught, 2}));
}

}  // namespace
