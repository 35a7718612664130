#include "engine/prefs/Backups.h"
#include "engine/prefs/PrefsStore.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::SceneIndexConsts;
using test::GameDriver;

// What a crash at this moment would leave: the record as the database file holds it.
std::string RecordOnDisk(const GameDriver& game) {
  engine::Backups unused(game.SaveDir() / "unused");
  return engine::PrefsStore(game.SaveDir() / "prefs.sqlite", unused).GetString("PlayerDataSave");
}

// A save made during play reaches the disk at the end of the frame that made it, not
// before (several saves of one frame are one write) and not only when the game quits.
TEST(SavesE2ETest, WhatAFrameSavesIsOnDiskWhenTheFrameEnds) {
  GameDriver game;
  game.StartAgreed();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  auto& record = *game::PlayerData::Instance;
  record.ChestsOpenedCount = 41;
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  record.ChestsOpenedCount = 42;
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  EXPECT_EQ(RecordOnDisk(game).find(R"("chests_opened_count":4)"), std::string::npos) << "written before the frame ended";
  game.RunFrames(1);
  EXPECT_NE(RecordOnDisk(game).find(R"("chests_opened_count":42)"), std::string::npos);

  // Saved in the last frame before quitting: the quit writes it.
  record.ChestsOpenedCount = 43;
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  game.Stop();
  EXPECT_NE(RecordOnDisk(game).find(R"("chests_opened_count":43)"), std::string::npos);
}

}  // namespace
