#include "bar/IngredientStorage.h"
#include "dive/Fish.h"
#include "dive/FishMovement.h"
#include "dive/FishPresenter.h"
#include "dive/HarpoonRotator.h"
#include "dive/HarpoonSpear.h"
#include "dive/Medusa.h"
#include "dive/PlayerHarpoon.h"
#include "dive/PlayerInventory.h"
#include "dive/PlayerMovement.h"
#include "dive/PlayerPresenter.h"
#include "dive/Shark.h"
#include "e2e/DiveSteps.h"
#include "engine/core/FindObjects.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"
#include "record/PlayerData.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <ostream>
#include <string>

namespace {

using game::SceneIndexConsts;
using test::GameDriver;

class HuntE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
    player = test::Diver(game).GetComponent<game::PlayerPresenter>();
    ASSERT_TRUE(player);
    harpoon = player->GetPlayerHarpoon();
    ASSERT_TRUE(harpoon);
  }

  /// A live, catchable fish whose needed force lies in (`above`, `upTo`], of the slowest
  /// such kind that neither bites nor stings, brought 5 units in front of the diver: the
  /// hunt does not hang on where the sea happened to put the fish.
  game::FishPresenter* FishInFront(float above, float upTo) {
    game::FishPresenter* chosen = nullptr;
    for (game::FishPresenter* fish : engine::FindObjectsOfType<game::FishPresenter>(true)) {
      const float need = fish->NeededForce();
      if (fish->Dead() || need <= above || need > upTo || !fish->GetFish()->_fishInfo._canBeCaught) continue;
      const game::Fish& kind = *fish->GetFish();
      if (fish->Part<game::Shark>() || fish->Part<game::Medusa>() || kind._fishInfo._damagePercent > 0.0f) continue;
      const auto speed = [](const game::Fish& f) { return std::pair{f._fishMovement._runningSpeed, f.Id()}; };
      if (!chosen || speed(kind) < speed(*chosen->GetFish())) chosen = fish;
    }
    if (chosen) test::BringToTheDiver(game, *chosen, {5.0f, 0.0f});
    return chosen;
  }

  game::FishPresenter* EasyFishInFront() { return FishInFront(-1.0f, harpoon->Force()); }
  /// A fish too strong for the gun that it can still fight.
  game::FishPresenter* HardFishInFront() { return FishInFront(harpoon->Force(), 2.0f * harpoon->Force()); }

  /// Swims near `fish`, aims at it with the mouse and fires with the space key until the
  /// spear is in it; false when it never is.
  bool ShootAt(engine::Ref<game::FishPresenter> target) {
    game::HarpoonSpear* spear = harpoon->Spear();
    for (int attempt = 0; attempt < 6 && target; ++attempt) {
      const engine::Vector3 p = target->transform().position();
      test::SwimTo(game, {p.x - 3.5f, p.y}, 0.8f, 20.0);
      if (!target) break;
      game.PressKey(engine::Key::Q);
      for (int frame = 0; frame < 10 && target; ++frame) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(target->transform().position());
        engine::Input::FeedMousePosition({screen.x, screen.y});
        game.RunFrames(1);
      }
      game.PressKey(engine::Key::Space);
      game.RunUntil([&] { return spear->CurrentState() != game::SpearState::Fired; }, 5.0);
      if (target && spear->CurrentFish() == target.Get()) return true;
      game.RunUntil([&] { return spear->CurrentState() == game::SpearState::Idle; }, 10.0);
      if (player->GetPlayerMovement()->state() == game::PlayerMovement::State::Aiming) game.PressKey(engine::Key::Q);
    }
    return false;
  }

  /// Hunts a fish the gun lands at once; returns its entry once it is in the bag.
  const game::Fish* HuntOne() {
    // Clear of the boat and the surface first.
    test::SwimTo(game, test::DiverPosition(game) + engine::Vector2{0.0f, -4.0f}, 0.8f);
    game::FishPresenter* fish = EasyFishInFront();
    if (!fish) return nullptr;
    // It holds still: this is about landing a fish, not about chasing one.
    fish->Movement()->SetCanMove(false);
    fish->Rigidbody()->SetVelocity({});
    engine::Ref<game::FishPresenter> target(fish);
    const game::Fish* entry = fish->GetFish();
    if (!ShootAt(target)) return nullptr;
    game.RunUntil([&] { return harpoon->Spear()->CurrentState() == game::SpearState::Idle; }, 10.0);
    return target ? nullptr : entry;  // landed: the fish is gone into the bag
  }

  GameDriver game;
  game::PlayerPresenter* player = nullptr;
  game::PlayerHarpoon* harpoon = nullptr;
};

TEST_F(HuntE2ETest, AFishShotWithTheHarpoonLandsInTheBagWithTwoStarsAndInTheStockAfterClimbingOut) {
  game::PlayerInventory* bag = player->GetPlayerInventory();
  const game::Fish* caught = HuntOne();
  ASSERT_TRUE(caught) << "no fish landed";
  ASSERT_EQ(bag->Entries().size(), caught->_fishInfo._loot.size());
  EXPECT_EQ(bag->Entries()[0].second, 2);
  const game::Ingredient& first = *caught->_fishInfo._loot[0];
  const int stockBefore = game::IngredientStorage::GetIngredientData(first).Amount;

  test::LeaveAtTheLadder(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  EXPECT_EQ(game::IngredientStorage::GetIngredientData(first).Amount, stockBefore + 1);
}

struct DuelCase {
  const char* name;
  /// How the player taps during the duel; null for not at all.
  std::function<void(GameDriver&)> tap;
  bool landed;
};

void PrintTo(const DuelCase& c, std::ostream* os) { *os << c.name; }

class HardFishDuelE2ETest : public HuntE2ETest, public ::testing::WithParamInterface<DuelCase> {};

TEST_P(HardFishDuelE2ETest, AFishTooStrongForTheGunStartsTheDuelWhichTappingWins) {
  const DuelCase& c = GetParam();
  // The strong fish live deep, further than a first tank reaches: one swims up to the diver.
  ASSERT_TRUE(test::SwimTo(game, test::DiverPosition(game) + engine::Vector2{0.0f, -4.0f}, 0.8f));
  game::FishPresenter* hard = HardFishInFront();
  ASSERT_TRUE(hard) << "the sea holds no fish for a duel";
  engine::Ref<game::FishPresenter> fish(hard);
  const game::Fish* entry = hard->GetFish();
  ASSERT_TRUE(ShootAt(fish)) << "the spear never got into the fish";
  engine::GameObject* duel = game.Find("Canvas/Duel");
  ASSERT_TRUE(duel);
  EXPECT_TRUE(duel->activeSelf()) << "the duel's screen is up";
  EXPECT_EQ(harpoon->Spear()->CurrentState(), game::SpearState::Stuck);

  for (int tap = 0; c.tap && tap < 60 && duel->activeSelf(); ++tap) c.tap(game);
  game.RunUntil([&] { return !duel->activeSelf(); }, 5.0);
  EXPECT_FALSE(duel->activeSelf()) << "the duel lasts at most four seconds";
  ASSERT_TRUE(game.RunUntil([&] { return harpoon->Spear()->CurrentState() == game::SpearState::Idle; }, 10.0))
      << "the spear comes home";
  game::PlayerInventory* bag = player->GetPlayerInventory();
  if (c.landed) {
    EXPECT_FALSE(fish) << "a landed fish is delivered";
    ASSERT_EQ(bag->Entries().size(), entry->_fishInfo._loot.size());
    EXPECT_EQ(bag->Entries()[0].second, 2);
  } else {
    EXPECT_TRUE(fish) << "the fish swims away";
    EXPECT_TRUE(bag->Entries().empty());
    EXPECT_EQ(harpoon->FishToCatch(), nullptr);
    // The harpoon is free again: the next shot flies.
    game.PressKey(engine::Key::Q);
    game.PressKey(engine::Key::Space);
    EXPECT_EQ(harpoon->Spear()->CurrentState(), game::SpearState::Fired);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, HardFishDuelE2ETest,
    ::testing::Values(DuelCase{"Space", [](GameDriver& g) { g.PressKey(engine::Key::Space); }, true},
                      DuelCase{"Mouse", [](GameDriver& g) { g.TapPath("Canvas/Duel/TapButton"); }, true},
                      DuelCase{"None", nullptr, false}),
    [](const ::testing::TestParamInfo<DuelCase>& row) { return std::string(row.param.name); });

}  // namespace
