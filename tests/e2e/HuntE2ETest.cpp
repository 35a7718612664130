#include "bar/IngredientStorage.h"
#include "dive/Fish.h"
#include "dive/FishPresenter.h"
#include "dive/HarpoonRotator.h"
#include "dive/HarpoonSpear.h"
#include "dive/PlayerHarpoon.h"
#include "dive/PlayerInventory.h"
#include "dive/PlayerMovement.h"
#include "dive/PlayerPresenter.h"
#include "e2e/DiveSteps.h"
#include "engine/core/FindObjects.h"
#include "engine/input/Input.h"
#include "engine/media/Camera.h"
#include "record/PlayerData.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using game::SceneIndexConsts;
using test::GameDriver;

class HuntE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.RunSeconds(0.2);
    game.Tap(GameDriver::T("consent_accept"));
    ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
    test::WaitForTheDiveStart(game);
    player = test::Diver(game).GetComponent<game::PlayerPresenter>();
    ASSERT_TRUE(player);
    harpoon = player->GetPlayerHarpoon();
    ASSERT_TRUE(harpoon);
  }

  /// The nearest live fish the gun lands at once.
  game::FishPresenter* NearestEasyFish() {
    game::FishPresenter* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const engine::Vector2 at = test::DiverPosition(game);
    for (game::FishPresenter* fish : engine::FindObjectsOfType<game::FishPresenter>()) {
      if (fish->Dead() || fish->NeededForce() > harpoon->Force() || !fish->GetFish()->_fishInfo._canBeCaught) continue;
      const engine::Vector3 p = fish->transform().position();
      const float d = (engine::Vector2{p.x, p.y} - at).magnitude();
      if (d < bestDistance) {
        bestDistance = d;
        best = fish;
      }
    }
    return best;
  }

  /// Swims near a fish, aims at it with the mouse and fires with the space key; returns the fish's entry.
  const game::Fish* HuntOne() {
    game::FishPresenter* fish = NearestEasyFish();
    if (!fish) return nullptr;
    engine::Ref<game::FishPresenter> target(fish);
    const game::Fish* entry = fish->GetFish();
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
      game.RunUntil([&] { return harpoon->Spear()->CurrentState() == game::SpearState::Idle; }, 10.0);
      if (!target) return entry;  // landed: the fish is gone into the bag
      if (player->GetPlayerMovement()->state() == game::PlayerMovement::State::Aiming) game.PressKey(engine::Key::Q);
    }
    return nullptr;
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

TEST_F(HuntE2ETest, AFishTooStrongForTheGunTearsLooseAndTheSpearComesHome) {
  game::FishPresenter* hard = nullptr;
  for (game::FishPresenter* fish : engine::FindObjectsOfType<game::FishPresenter>()) {
    const float need = fish->NeededForce();
    if (!fish->Dead() && fish->GetFish()->_fishInfo._canBeCaught && need > harpoon->Force() &&
        need <= 2.0f * harpoon->Force()) {
      hard = fish;
      break;
    }
  }
  ASSERT_TRUE(hard) << "the sea holds no fish for a duel";
  ASSERT_TRUE(harpoon->HandleFish(*hard)) << "the spear holds a fish it must duel";
  EXPECT_EQ(harpoon->FishToCatch(), hard);
  game.RunSeconds(1.2);
  EXPECT_EQ(harpoon->FishToCatch(), nullptr) << "the fish stays on the spear for good";
  EXPECT_TRUE(player->GetPlayerInventory()->Entries().empty());
}

}  // namespace
