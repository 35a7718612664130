#include "dive/FishPresenter.h"
#include "dive/PlayerPresenter.h"
#include "dive/Submarine.h"
#include "dive/SubmarineManager.h"
#include "e2e/DiveSteps.h"
#include "engine/core/FindObjects.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using test::GameDriver;

game::Submarine* SubmarineWithId(std::int32_t id) {
  for (game::Submarine* submarine : engine::FindObjectsOfType<game::Submarine>())
    if (submarine->Id() == id) return submarine;
  return nullptr;
}

// The player swims to the shelf's submarine and holds by it: it is unlocked and the
// chooser opens; a locked one further on is offered for a video, which there is none of
// today, so the chooser says so and closes. After a restart the next dive starts with the
// chooser offering the unlocked submarine, and riding there takes the diver to it.
TEST(SubmarineE2ETest, ASubmarineUsedOnceIsUnlockedAfterARestartAndOfferedAtTheNextDivesStart) {
  GameDriver game;
  // A suit and tank for the shelf's depth.
  game.WriteSaves([] {
    engine::PlayerPrefs::SetInt("SpellLevel_DivingSuit", 3);
    engine::PlayerPrefs::SetInt("SpellLevel_AirTank", 4);
  });
  ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
  // A fish that bumps the diver breaks off a hold; this is about submarines.
  for (game::FishPresenter* fish : engine::FindObjectsOfType<game::FishPresenter>(true)) engine::Destroy(fish->gameObject());
  EXPECT_FALSE(game.Shows(GameDriver::T("submarine_chooser_title"))) << "nothing unlocked: no chooser at the start";

  game::Submarine* shelf = SubmarineWithId(0);
  ASSERT_TRUE(shelf);
  ASSERT_TRUE(test::SwimInto(game, *shelf, 40.0));
  game.Hold(GameDriver::T("dive_hold"), 2.7);
  ASSERT_TRUE(game.Shows(GameDriver::T("submarine_chooser_title")));
  EXPECT_EQ(*game::PlayerData::Instance->AvailableSubmarines, std::vector<std::int32_t>{0});
  EXPECT_FALSE(game.Find("Spear")->GetComponent<engine::SpriteRenderer>()->enabled()) << "the diver and its spear are hidden";
  EXPECT_FALSE(game.Shows(GameDriver::T("dive_turbo"))) << "the dive's controls are away";
  EXPECT_TRUE(game.Shows(GameDriver::T("submarine_name") + " 1 · 27 " + GameDriver::T("submarine_metres") + "\n" +
                         GameDriver::T("submarine_here")));

  game.Tap(GameDriver::T("submarine_next"));
  game.RunFrames(1);
  game.Tap(GameDriver::T("submarine_ride_video"));
  game.RunFrames(2);
  EXPECT_TRUE(game.Shows(GameDriver::T("submarine_no_video")));
  EXPECT_FALSE(game.Shows(GameDriver::T("submarine_chooser_title")));
  EXPECT_TRUE(test::Diver(game).GetComponent<game::PlayerPresenter>()->IsAvailable) << "back in play at once";
  EXPECT_EQ(*game::PlayerData::Instance->AvailableSubmarines, std::vector<std::int32_t>{0}) << "no ride, no unlock";

  game.Stop();
  game.Start();
  ASSERT_TRUE(game.WaitForScene(game::SceneIndexConsts::DIVE));
  test::WaitForTheDiveStart(game);
  ASSERT_TRUE(game.Shows(GameDriver::T("submarine_chooser_title"))) << "the unlocked submarine is a starting point";
  EXPECT_TRUE(game.Shows(GameDriver::T("submarine_start_here")));
  std::vector<std::int32_t> rides;
  auto used = game::SubmarineManager::OnSubmarineUsed.Subscribe([&](game::Submarine& s) { rides.push_back(s.Id()); });
  game.Tap(GameDriver::T("submarine_next"));
  game.RunFrames(1);
  game.Tap(GameDriver::T("submarine_ride"));
  EXPECT_EQ(rides, std::vector<std::int32_t>{0});
  game.RunSeconds(6.5);
  const engine::Vector3 at = SubmarineWithId(0)->transform().position();
  EXPECT_LT((test::DiverPosition(game) - engine::Vector2{at.x, at.y}).magnitude(), 3.0f);
  EXPECT_TRUE(test::Diver(game).GetComponent<game::PlayerPresenter>()->IsAvailable);
  EXPECT_TRUE(game.Find("Spear")->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(game.Shows(GameDriver::T("dive_turbo")));
}

}  // namespace
