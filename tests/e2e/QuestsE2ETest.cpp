/*
 * Plays through the main quests, the daily quests with their chests, and the daily reward,
 * checking the wallet and the stored progress as it goes. Quest steps are reached by real dives or
 * by raising the static events the quests listen to. Earned chests wait in PlayerData's queue
 * until the chest screen takes them, and opening one pays into PlayerMoney. Amounts are compared
 * with a balance read just before the step, so the tests do not depend on a new player's starting
 * money. Start called again restarts the game from the saves.
 */
#include "dive/Crate.h"
#include "dive/PlayerInventory.h"
#include "economy/PlayerEquipment.h"
#include "economy/PlayerMoney.h"
#include "engine/core/PauseRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "quests/BringIngredientQuest.h"
#include "quests/DailyQuestList.h"
#include "quests/QuestsSystem.h"
#include "quests/SequenceQuestList.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "rewards/ChestLoot.h"
#include "rewards/ChestsManager.h"
#include "rewards/SkinsSystem.h"
#include "shell/SceneIndexConsts.h"
#include "e2e/BoatSteps.h"
#include "e2e/DiveSteps.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::QuestStatus;
using game::SceneIndexConsts;
using test::GameDriver;

std::int32_t Balance(game::Currency currency) { return game::PlayerMoney::GetCurrency(currency).Amount(); }

/// A player who accepted and finished the tutorial in an earlier run, now on the boat.
void StartOnTheBoat(GameDriver& game) {
  // Two starts are needed: the first opens in the dive, and only with the saved tutorial flag does
  // the second open on the boat. The daily reward is left on screen, so a caller either dismisses
  // it or, like the reward test, works with it.
  game.Start();
  game.RunSeconds(0.2);
  game.Tap(GameDriver::T("consent_accept"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  game::PlayerData::Instance->TutorialFinished = true;
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  game.RunFrames(2);
}

TEST(QuestsE2ETest, ANewPlayersFirstCatchCompletesTheFirstMainQuestAndStartsTheNext) {
  GameDriver game;
  game.Start();
  game.RunSeconds(0.2);
  game.Tap(GameDriver::T("consent_accept"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  game::SequenceQuestList& main = *game::QuestsSystem::MainQuest();
  game::Quest& first = *main.Quests()[0];
  ASSERT_EQ(main.CurrentQuest(), &first);
  ASSERT_EQ(first.Status(), QuestStatus::Active);
  const std::int32_t gems = Balance(game::Currency::Gems);

  // The harpoon is not in the game yet: the bag reports the landed sardine itself.
  const game::Ingredient* sardine = static_cast<game::BringIngredientQuest&>(first).IngredientToBring();
  ASSERT_NE(sardine, nullptr);
  // Raises the event directly, without putting a fish into a bag. No frame runs before the checks
  // below, so the quest has to complete, pay its 3 gems and hand over to the next one within this
  // call.
  game::PlayerInventory::OnAddFishStatic.Invoke(*sardine, 2);

  EXPECT_EQ(first.Status(), QuestStatus::Completed);
  EXPECT_EQ(main.CurrentQuest(), main.Quests()[1]);
  EXPECT_EQ(main.Quests()[1]->Status(), QuestStatus::Active);
  EXPECT_EQ(Balance(game::Currency::Gems), gems + 3);
  // What the next start reads back.
  game.Start();
  // Still the dive, because the tutorial flag was not set in this test. The quest list is fetched
  // again below instead of using the references taken before the restart.
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  EXPECT_EQ(game::QuestsSystem::MainQuest()->CurrentQuest(), game::QuestsSystem::MainQuest()->Quests()[1]);
}

TEST(QuestsE2ETest, TheDailyCratesQuestPaysAChestThatTheChestScreenOpensIntoTheWallet) {
  GameDriver game;
  StartOnTheBoat(game);
  test::DismissTheDailyReward(game);
  game::DailyQuestList& daily = *game::QuestsSystem::DailyQuests();
  const auto today = daily.TodayQuests();
  // The rest of the test relies on the crates quest being among today's quests, so its absence
  // stops the test here.
  ASSERT_TRUE(std::any_of(today.begin(), today.end(), [](game::Quest* q) { return q->KindName() == "CratesQuest"; }));
  EXPECT_FALSE(game.Find("Canvas/ChestsButton")->GetComponent<engine::Button>()->interactable);

  game.Tap(GameDriver::T("boat_dive"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  test::WaitForTheDiveStart(game);
  // The dive before the restart counted towards today's two dives, and this one ends them.
  ASSERT_EQ(game::PlayerData::Instance->Chests->size(), 1u) << "the daily two dives pay their chest";
  // Empties the queue so that the single chest counted below can only be the one from the crates
  // quest.
  game::PlayerData::Instance->Chests->clear();
  // The crates are not in the sea yet: two crates report their opening themselves.
  game::Crate& crate = engine::CreateGameObject("Crate").AddComponent<game::Crate>();
  // The same crate is reported twice: the quest counts openings, not distinct crates.
  game::Crate::OnChestOpened.Invoke(crate);
  game::Crate::OnChestOpened.Invoke(crate);
  ASSERT_EQ(game::PlayerData::Instance->Chests->size(), 1u);
  // A copy, not a reference: the queue's element is gone after the restart and once the screen
  // takes the chest, but its gold and hats are still compared then.
  const game::Chest earned = game::PlayerData::Instance->Chests->front();
  EXPECT_GT(earned.Gold, 0);
  test::LeaveAtTheLadder(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  game.RunFrames(2);
  // The game was started anew, so this chest was read back from the save.
  ASSERT_EQ(game::PlayerData::Instance->Chests->size(), 1u) << "the chest waits across the restart";

  const std::int32_t gold = Balance(game::Currency::Gold);
  game.Tap(GameDriver::T("hub_chests"));
  game::ChestsManager* screen = game::ChestsManager::Instance();
  ASSERT_TRUE(screen && screen->IsShown());
  // The chest leaves the queue when it is shown, before it is tapped and before its gold is paid.
  EXPECT_TRUE(game::PlayerData::Instance->Chests->empty()) << "a shown chest leaves the queue";
  // The screen does not take the opening tap at once, so this waits for it, for 3 seconds at most.
  ASSERT_TRUE(game.RunUntil([&] { return screen->CanOpen(); }, 3.0));
  game.TapPath("ChestScreen/Screen/Chest");
  // Checked with no frame in between: the gold is paid by the tap itself, not at the end of an
  // animation.
  EXPECT_EQ(Balance(game::Currency::Gold), gold + earned.Gold);
  for (std::int32_t hat : game::ChestHats(earned)) EXPECT_TRUE(game::SkinsSystem::GetHatUnlocked(hat)) << hat;
  ASSERT_TRUE(game.RunUntil([&] { return screen->CanClose(); }, 5.0));
  // The close button grows in (the screen's own clock runs while the game is paused).
  game.RunFrames(40);
  // The game is paused while the chest screen is up, and the checks after closing make sure the
  // pause is released with it.
  EXPECT_TRUE(engine::PauseRequest::AnyActive());
  game.Tap(GameDriver::T("close"));
  EXPECT_FALSE(screen->IsShown());
  EXPECT_FALSE(engine::PauseRequest::AnyActive());
  // The chest cleared by hand earlier was not opened and so does not count.
  EXPECT_EQ(game::PlayerData::Instance->ChestsOpenedCount, 1);
}

// The board replays what the last dive did for today's quests: the dive made fills the
// dives quest, its chest waits, and the claim opens it.
TEST(QuestsE2ETest, TheBoardShowsTheDivesProgressAndHandsOutItsChest) {
  GameDriver game;
  test::ArriveOnTheBoat(game);
  const std::vector<game::Quest*> today = game::QuestsSystem::DailyQuests()->TodayQuests();
  const auto dives = std::find_if(today.begin(), today.end(), [](game::Quest* q) { return q->KindName() == "DivesQuest"; });
  ASSERT_NE(dives, today.end());
  // The iterator points at a pointer, hence the double dereference. The reference is used across
  // the scene changes below, with no restart in between.
  game::Quest& twoDives = **dives;
  // The target is 2 and the tutorial dive already made 1, so one more dive completes the quest.
  ASSERT_EQ(twoDives.TargetProgress() - twoDives.Progress(), 1) << "the tutorial dive counted already";
  // The rows are named by their position in today's list: the quest at index 1 has the row
  // "Quest1".
  const std::string row = "Canvas/DailyQuests/Window/Quest" + std::to_string(dives - today.begin());

  game.Tap(GameDriver::T("boat_dive"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::DIVE));
  test::WaitForTheDiveStart(game);
  // The quest completes as the dive starts, not when the player leaves it.
  ASSERT_EQ(twoDives.Status(), QuestStatus::Completed);
  ASSERT_EQ(game::PlayerData::Instance->Chests->size(), 1u);
  const game::Chest earned = game::PlayerData::Instance->Chests->front();
  test::LeaveAtTheLadder(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  test::CloseTheDiveResult(game);
  game.Hold(GameDriver::T("bar_exit_hold"), 1.2);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  game.RunFrames(2);

  game.Tap(GameDriver::T("hub_quests"));
  game.RunFrames(1);
  auto* bar = game.Find(row + "/Bar")->GetComponent<engine::Slider>();
  // The quest already stands at 2, but the board replays from the 1 it had before the dive. The
  // bound of 1.2 leaves room for the little the bar may move in the first frame.
  EXPECT_LT(bar->value(), 1.2f) << "the row starts where the dive began";
  // The counter follows the replay too: it shows 0 although the quest is completed, and turns to 1
  // once the rows have played.
  EXPECT_EQ(game.TextAt("Canvas/DailyQuests/Window/Counter"), "0/" + std::to_string(today.size()));
  engine::Transform& claim = game.Find("Canvas/DailyQuests/Window/ClaimButton")->transform();
  EXPECT_EQ(claim.localScale().x, 0.0f) << "the claim grows in once the rows are played";
  // Long enough for the row to fill and for the claim button to reach full size, which the exact
  // comparisons below need.
  game.RunSeconds(1.5);
  EXPECT_EQ(claim.localScale().x, 1.0f);
  EXPECT_EQ(bar->value(), 2.0f);
  EXPECT_EQ(game.TextAt(row + "/Progress"), "2/2");
  EXPECT_EQ(game.TextAt("Canvas/DailyQuests/Window/Counter"), "1/" + std::to_string(today.size()));
  EXPECT_FALSE(game.Shows(GameDriver::T("close"))) << "the chest is claimed first";

  const std::int32_t gold = Balance(game::Currency::Gold);
  game.Tap(GameDriver::T("claim"));
  game.RunSeconds(0.6);
  game::ChestsManager* screen = game::ChestsManager::Instance();
  ASSERT_TRUE(screen && screen->IsShown());
  EXPECT_TRUE(game::PlayerData::Instance->Chests->empty());
  ASSERT_TRUE(game.RunUntil([&] { return screen->CanOpen(); }, 3.0));
  game.TapPath("ChestScreen/Screen/Chest");
  EXPECT_EQ(Balance(game::Currency::Gold), gold + earned.Gold);
  ASSERT_TRUE(game.RunUntil([&] { return screen->CanClose(); }, 5.0));
  game.RunFrames(40);
  game.Tap(GameDriver::T("close"));
  EXPECT_FALSE(screen->IsShown());
  EXPECT_TRUE(game.Find("Canvas/DailyQuests")->activeInHierarchy()) << "back on the board";
  // The chest screen and the board carry the same label on their close buttons, so the chest
  // screen has to go first; this second tap is for the board.
  game.Tap(GameDriver::T("close"));
  EXPECT_FALSE(game.Find("Canvas/DailyQuests")->activeInHierarchy());
  EXPECT_FALSE(engine::PauseRequest::AnyActive());
}

TEST(QuestsE2ETest, TheDailyRewardIsClaimedOnceAndDueAgainADayLater) {
  GameDriver game;
  // The clock is not set before the first claim, so the steps of 23 and 24 hours below rely on the
  // driver starting at this time.
  const engine::DateTime start(2026, 6, 15, 9, 0, 0);
  StartOnTheBoat(game);
  ASSERT_TRUE(game.Shows(GameDriver::T("daily_reward_title")));
  const std::int32_t gems = Balance(game::Currency::Gems);
  game.Tap(GameDriver::T("claim"));
  // The first reward is 5 gems, and the claim button is gone right after the tap.
  EXPECT_EQ(Balance(game::Currency::Gems), gems + 5);
  EXPECT_FALSE(game.Shows(GameDriver::T("claim")));
  game.Tap(GameDriver::T("close"));
  // Opened again from the hub: nothing more to claim.
  game.Tap(GameDriver::T("hub_daily_reward"));
  EXPECT_TRUE(game.Shows(GameDriver::T("daily_reward_title")));
  EXPECT_FALSE(game.Shows(GameDriver::T("claim")));
  game.Tap(GameDriver::T("close"));

  // The clock is moved before the start, so the boot already sees the new time. At 23 hours the
  // reward is not due and its window stays closed.
  game.SetWallClock(start.AddHours(23));
  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  game.RunFrames(2);
  EXPECT_FALSE(game.Shows(GameDriver::T("daily_reward_title")));

  // The first claim came a little after the start time, so exactly 24 hours from the start could
  // still fall short of a full day. The extra minute covers that.
  game.SetWallClock(start.AddHours(24).AddMinutes(1));
  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  game.RunFrames(2);
  ASSERT_TRUE(game.Shows(GameDriver::T("claim")));
  const int tank = game::PlayerEquipment::GetStat(game::EquipmentType::AirTank).Level();
  game.Tap(GameDriver::T("claim"));
  // The second reward is an air tank level instead of gems.
  EXPECT_EQ(game::PlayerEquipment::GetStat(game::EquipmentType::AirTank).Level(), tank + 1);
  // The index counts from 0, so 1 stands for the second reward.
  EXPECT_EQ(game::PlayerData::Instance->DailyReward.LastClaimedIndex, 1);
}

}  // namespace
