/*
 * Checks the countdown text on its own, then plays the daily quest board in a small running game.
 * The tests make progress through quest events, activate the board and step time forward, because
 * it fills its bars from a stored snapshot up to the current progress. Which button appears
 * depends on whether there was progress to replay and whether chests are waiting. The fixture
 * builds the chest screen as well, since claiming a reward hands over to it.
 */
#include "engine/core/DateTime.h"
#include "engine/core/PauseRequest.h"
#include "engine/ui/Slider.h"
#include "quests/DailyQuestsProgressView.h"
#include "quests/QuestsFixture.h"
#include "rewards/ChestScreenPrefab.h"
#include "rewards/ChestsManager.h"
#include "scenes/DailyQuestsScreen.h"
#include "ui/MenuWidgets.h"

#include <gtest/gtest.h>

namespace {

using game::DailyQuestsProgressView;

TEST(DailyQuestsCountdownTest, CountsDownToTheNextMidnightUtc) {
  const struct {
    engine::DateTime now;
    const char* shown;
  } cases[] = {
      {engine::DateTime(2026, 3, 10, 23, 59, 30), "00:00:30"},
      {engine::DateTime(2026, 3, 10, 12, 34, 56), "11:25:04"},
      {engine::DateTime(2026, 3, 10, 0, 0, 1), "23:59:59"},
      {engine::DateTime(2026, 12, 31, 0, 0, 0), "24:00:00"},
  };
  // The time shown is what is left of the day: 12:34:56 plus 11:25:04 makes 24 hours. At midnight
  // itself a full day remains, so the text is "24:00:00" and not zero.
  for (const auto& c : cases) EXPECT_EQ(DailyQuestsProgressView::CountdownText(c.now), c.shown) << c.shown;
}

/// Today's quests of the small game (two crates, one dive) on the board, with the
/// scene's chest screen.
class DailyQuestsBoardTest : public test::QuestsTest {
 protected:
  DailyQuestsBoardTest() {
    Start();
    canvas = &game::widgets::Canvas("Canvas");
    game::BuildChestScreen(nullptr);
    board = &engine::Instantiate(game::DailyQuestsScreenPrefab(), &canvas->transform());
    // Kept inactive so that a test can make progress first; activating the board is what counts as
    // opening it.
    board->gameObject().SetActive(false);
  }

  // The default of 1.2 seconds is long enough for the bars to fill.
  void OpenAndPlay(double seconds = 1.2) {
    board->gameObject().SetActive(true);
    StepSeconds(seconds);
  }
  // The value is in quest steps and not a share of the whole: a finished quest of two crates reads
  // 2.
  float Bar(int row) const { return board->_questViews[static_cast<std::size_t>(row)]->_progressBar->value(); }
  // Looks at the parents too, so a button below an inactive object counts as hidden.
  bool Active(const engine::Ref<engine::GameObject>& object) const { return object->activeInHierarchy(); }
  // The claim button shows itself by growing: 0 is hidden and 1 is full size.
  float ClaimScale() const { return board->_claimReward->transform().localScale().x; }

  engine::GameObject* canvas = nullptr;
  DailyQuestsProgressView* board = nullptr;
};

TEST_F(DailyQuestsBoardTest, EachOpeningReplaysTheProgressSinceTheSnapshot) {
  ASSERT_TRUE(DailyQuestsProgressView::StartingProgress()) << "the renewal takes the snapshot";
  game::CratesQuest::OnCrateOpened.Invoke();

  // Closing the board leaves the snapshot alone, so the second opening plays the same step from 0
  // to 1 again.
  for (int opening = 0; opening < 2; ++opening) {
    board->gameObject().SetActive(true);
    StepFrames(1);
    EXPECT_LT(Bar(0), 0.2f) << "starts at the snapshot, opening " << opening;
    // The open board holds a pause, which Close must give back.
    EXPECT_TRUE(engine::PauseRequest::AnyActive());
    EXPECT_FALSE(Active(board->_closeButton));
    StepSeconds(1.2);
    EXPECT_EQ(Bar(0), 1.0f) << opening;
    EXPECT_EQ(board->_questViews[0]->_progressText->text(), "1/2");
    EXPECT_TRUE(Active(board->_closeButton)) << "progress made: the big close button";
    EXPECT_FALSE(Active(board->_crossCloseButton));
    board->Close();
    EXPECT_FALSE(engine::PauseRequest::AnyActive());
  }

  // A dive starts: the snapshot moves on, and the next opening has nothing to replay.
  DailyQuestsProgressView::RecordProgress();
  board->gameObject().SetActive(true);
  StepFrames(2);
  // Two frames are too short for the replay, so a full bar means that it started at its final
  // value.
  EXPECT_EQ(Bar(0), 1.0f);
  EXPECT_TRUE(Active(board->_crossCloseButton)) << "nothing changed: the cross at once";
  StepSeconds(1.2);
  EXPECT_FALSE(Active(board->_closeButton));
  EXPECT_EQ(ClaimScale(), 0.0f);
}

TEST_F(DailyQuestsBoardTest, AFinishedQuestCountsAsItsTargetAfterARestart) {
  game::CratesQuest::OnCrateOpened.Invoke();
  game::CratesQuest::OnCrateOpened.Invoke();
  ASSERT_EQ(StatusOf(dailyCrates), game::QuestStatus::Completed);
  // The next start keeps no progress for a finished quest.
  engine::Destroy(game::QuestsSystem::Instance()->gameObject());
  StepFrames(1);
  Load();
  Start();
  // Makes sure the restart really lost the count. The 2 expected below must then come from the
  // completed status and not from stored progress.
  ASSERT_LT(dailyCrates->Progress(), dailyCrates->TargetProgress());

  EXPECT_EQ(DailyQuestsProgressView::GetCurrentProgress().at(dailyCrates->Id()), 2);
  // By 0.8 seconds the bar is full and the counter has moved on, while the chest is still shut;
  // 2.2 seconds more let it open.
  OpenAndPlay(0.8);
  EXPECT_EQ(board->_questCounter->text(), "1/2");
  EXPECT_EQ(Bar(0), 2.0f);
  EXPECT_FALSE(board->_questViews[0]->ChestOpened()) << "finished since the snapshot: the chest opens slowly";
  StepSeconds(2.2);
  EXPECT_TRUE(board->_questViews[0]->ChestOpened());
  EXPECT_FALSE(board->_questViews[1]->ChestOpened());
  EXPECT_FALSE(board->_questViews[2]->gameObject().activeSelf()) << "two quests today, two rows";
}

TEST_F(DailyQuestsBoardTest, TheClaimShowsTheFirstQueuedChest) {
  // Entering the dive scene finishes the quest of one dive and the two crates finish the other, so
  // two chests are queued.
  game::DivesQuest::OnSceneChange.Invoke(game::DivesQuest::kDiveSceneIndex);
  game::CratesQuest::OnCrateOpened.Invoke();
  game::CratesQuest::OnCrateOpened.Invoke();
  ASSERT_EQ(QueuedChests(), 2u);
  // Copied now, because claiming takes this chest off the front of the queue.
  const game::Chest first = game::PlayerData::Instance->Chests->front();

  OpenAndPlay(0.3);
  EXPECT_EQ(board->_questCounter->text(), "0/2") << "counted at the snapshot until the bars are full";
  StepSeconds(1.5);
  EXPECT_EQ(board->_questCounter->text(), "2/2");
  EXPECT_EQ(ClaimScale(), 1.0f) << "chests waiting: the claim grows in";
  EXPECT_FALSE(Active(board->_closeButton));
  EXPECT_FALSE(Active(board->_crossCloseButton));

  board->ClaimReward();
  StepSeconds(0.6);
  game::ChestsManager* chests = game::ChestsManager::Instance();
  ASSERT_TRUE(chests && chests->IsShown());
  EXPECT_EQ(chests->CurrentChest()->Gold, first.Gold);
  // Showing a chest removes it from the queue, so one of the two is left.
  EXPECT_EQ(QueuedChests(), 1u);
  // The board can be closed after a claim even though another chest is still waiting.
  EXPECT_TRUE(Active(board->_closeButton));
}

}  // namespace
