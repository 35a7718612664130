#include "dive/KnifeHoldButton.h"
#include "dive/PlayerHydrogen.h"
#include "dive/PlayerWaterInteractions.h"
#include "e2e/BoatSteps.h"
#include "e2e/DiveSteps.h"
#include "economy/EquipmentUpgradeView.h"
#include "economy/PlayerEquipment.h"
#include "economy/PlayerMoney.h"
#include "engine/core/FindObjects.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

namespace {

using game::SceneIndexConsts;
using test::GameDriver;

bool Shown(GameDriver& game, std::string_view path) {
  const engine::GameObject* object = game.Find(path);
  return object && object->activeInHierarchy();
}

// A new player has no knife: the use button stays away, the hold control works the
// barrel, and the use button is there for the ladder. Bought on the boat, the knife
// brings the use button into the next dive.
TEST(KnifeButtonE2ETest, WithoutAKnifeTheHoldControlWorksBarrelsAndTheUseButtonComesWithTheKnife) {
  GameDriver game;
  ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
  auto* tank = test::Diver(game).GetComponent<game::PlayerHydrogen>();
  auto* interactions = test::Diver(game).GetComponent<game::PlayerWaterInteractions>();
  auto* hold = game.Find("Canvas/HoldButton")->GetComponent<game::KnifeHoldButton>();
  ASSERT_TRUE(tank && interactions && hold);
  EXPECT_FALSE(Shown(game, "Canvas/UseButton")) << "no knife, nothing in reach: no use button";
  EXPECT_FALSE(hold->Interactable());

  engine::GameObject* barrel = game.Find("AirBarrel");
  ASSERT_TRUE(barrel);
  const engine::Vector3 at = barrel->transform().position();
  ASSERT_TRUE(test::SwimTo(game, {at.x, at.y}, 0.8f));
  EXPECT_FALSE(Shown(game, "Canvas/UseButton")) << "a barrel needs a hold, which has its own control";
  EXPECT_TRUE(hold->Interactable());
  tank->SetHydrogenAmount(tank->MaxAmount() * 0.3f);

  // Let go early: the hold is called off and the barrel keeps its air.
  game.Hold(GameDriver::T("dive_hold"), 1.0);
  EXPECT_FALSE(interactions->Waiting());
  game.RunSeconds(2.0);
  EXPECT_LT(tank->HydrogenAmount(), tank->MaxAmount() * 0.3f);

  game.Hold(GameDriver::T("dive_hold"), 2.7);
  EXPECT_NEAR(tank->HydrogenAmount(), tank->MaxAmount() * 0.8f, 3.0f);
  EXPECT_FALSE(interactions->Waiting());

  // The ladder is used at once, no hold: the use button shows for it.
  engine::GameObject* ladder = game.Find("Boat/Ladder");
  ASSERT_TRUE(ladder);
  const engine::Vector3 top = ladder->transform().position();
  ASSERT_TRUE(test::SwimTo(game, {top.x, top.y}, 1.0f));
  ASSERT_TRUE(Shown(game, "Canvas/UseButton"));
  game.TapPath("Canvas/UseButton");
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  test::CloseTheDiveResult(game);
  game.RunSeconds(1.0);
  game.Hold(GameDriver::T("bar_exit_hold"), 1.2);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  test::DismissTheDailyReward(game);

  game::PlayerMoney::AddMoney(game::Currency::Gold, 5000, true);
  game.TapPath("Canvas/EquipmentIcon");
  game.RunSeconds(0.5);
  game::EquipmentUpgradeView* knifeRow = nullptr;
  for (game::EquipmentUpgradeView* row : engine::FindObjectsOfType<game::EquipmentUpgradeView>())
    if (row->Type() == game::EquipmentType::Knife) knifeRow = row;
  ASSERT_TRUE(knifeRow);
  game.Player().TapObject(knifeRow->transform().Find("GoldButton")->gameObject());
  game.RunSeconds(0.5);
  test::OpenTheChestsShown(game);
  ASSERT_EQ(game::PlayerEquipment::GetStat(game::EquipmentType::Knife).Level(), 1);
  game.TapPath("Canvas/EquipmentUpgradePanel/Window/CloseButton");
  game.RunFrames(2);

  game.Tap(GameDriver::T("boat_dive"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  test::WaitForTheDiveStart(game);
  EXPECT_TRUE(Shown(game, "Canvas/UseButton")) << "the knife is owned";
  EXPECT_TRUE(Shown(game, "Canvas/UseButton/Icon")) << "nothing in reach: the knife's icon";
}

}  // namespace
