#pragma once

#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "rewards/ChestsManager.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

namespace test {

/// The daily reward opens by itself on a boat where a claim is due: claims it, if it
/// is there, and closes the panel.
inline void DismissTheDailyReward(GameDriver& game) {
  game.RunFrames(2);
  if (!game.Shows(GameDriver::T("daily_reward_title"))) return;
  if (game.Shows(GameDriver::T("claim"))) game.Tap(GameDriver::T("claim"));
  game.Tap(GameDriver::T("close"));
}

/// A player who finished the tutorial in an earlier run starts again, lands on the boat
/// and closes the daily reward.
inline void ArriveOnTheBoat(GameDriver& game) {
  game.Start();
  game.RunSeconds(0.2);
  game.Tap(GameDriver::T("consent_accept"));
  ASSERT_TRUE(game.WaitForScene(game::SceneIndexConsts::DIVE));
  game::PlayerData::Instance->TutorialFinished = true;
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  game.Start();
  ASSERT_TRUE(game.WaitForScene(game::SceneIndexConsts::BOAT));
  DismissTheDailyReward(game);
}

/// Opens every chest the chest screen shows (a hat an upgrade granted, ...) and closes it.
inline void OpenTheChestsShown(GameDriver& game) {
  game::ChestsManager* screen = game::ChestsManager::Instance();
  while (screen && screen->IsShown()) {
    if (!game.RunUntil([&] { return screen->CanOpen(); }, 3.0)) return;
    screen->Open();
    if (!game.RunUntil([&] { return screen->CanClose(); }, 5.0)) return;
    screen->CloseButtonCallback();
  }
}

}  // namespace test
