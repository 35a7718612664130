/*
 * Plays the sushi bar as a player meets it, from the dive result on arrival to the morning after
 * an evening, and checks both the screen and the saved record. Most tests arrive through a first
 * dive, and those that play an evening let ServeAutomatically press the use key until a condition
 * holds. Gold and StoredEvenings read the player record directly, which lets the tests separate an
 * evening's takings from credited gold. The order matters: an evening is stored when its result
 * shows, but its gold arrives only with the collect.
 */
#include "e2e/BarSteps.h"
#include "e2e/BoatSteps.h"
#include "bar/CustomerSpawner.h"
#include "bar/DishCatalogue.h"
#include "bar/DishStorage.h"
#include "bar/IngredientStorage.h"
#include "bar/MenueSign.h"
#include "bar/MenueView.h"
#include "engine/core/FindObjects.h"
#include "engine/core/PauseRequest.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "quests/BringFoodQuest.h"
#include "quests/DailyQuestList.h"
#include "quests/Quest.h"
#include "quests/QuestsSystem.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "scenes/InputPlayback.h"
#include "shell/InGameTimeManager.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using game::InGameTimeManager;
using game::SceneIndexConsts;
using test::ArriveAtTheBar;
using test::GameDriver;
using test::ResultShown;
using test::ServeAutomatically;

/// The balance as the record keeps it (the boat shows no wallet yet).
std::int32_t Gold() {
  // A record without money, or without this entry, counts as zero. The lookup uses find because
  // operator[] would add the entry to the record being checked.
  const auto& money = game::PlayerData::Instance->Money;
  if (!money) return 0;
  const auto found = money->find("GoldAmount");
  return found == money->end() ? 0 : found->second;
}

std::size_t StoredEvenings() {
  // No list of results yet means the same as an empty one.
  const auto& results = game::PlayerData::Instance->SushiResults;
  return results ? results->size() : 0;
}

// The dive's result greets the player at the bar; the bar's controls wait under it.
TEST(BarE2ETest, TheDiveResultCoversTheBarsControlsUntilItIsClosed) {
  // The steps are written out here because ArriveAtTheBar closes the dive result, which this test
  // needs open.
  GameDriver game;
  test::StartTheFirstDive(game);
  test::LeaveAtTheLadder(game);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  game.RunFrames(2);
  ASSERT_TRUE(game.Shows(GameDriver::T("dive_result_title")));
  for (const char* key : {"bar_open_hold", "bar_exit_hold", "hub_quests", "bar_use"}) {
    EXPECT_EQ(game::InputPlayback::FindByText(GameDriver::T(key)), nullptr) << key << " lies under the result";
  }
  game.Tap(GameDriver::T("ok"));
  game.RunFrames(1);
  // Finding the same four labels now shows that they were missing before because of the result,
  // not because of a wrong key.
  for (const char* key : {"bar_open_hold", "bar_exit_hold", "hub_quests", "bar_use"}) {
    EXPECT_NE(game::InputPlayback::FindByText(GameDriver::T(key)), nullptr) << key;
  }
}

// Today's quests are a tap away at the bar before the evening starts, and the evening's
// start puts the list away.
TEST(BarE2ETest, TheQuestsButtonListsTodaysQuestsUntilTheEveningStarts) {
  GameDriver game;
  ArriveAtTheBar(game);
  const std::vector<game::Quest*> today = game::QuestsSystem::DailyQuests()->TodayQuests();
  ASSERT_FALSE(today.empty());
  game.Tap(GameDriver::T("hub_quests"));
  game.RunFrames(1);
  engine::GameObject* screen = game.Find("Canvas/DailyQuestsList");
  ASSERT_TRUE(screen && screen->activeInHierarchy());
  // The list has four fixed rows and switches off the spare ones: with two quests, Quest0 and
  // Quest1 are active while Quest2 and Quest3 exist but are inactive.
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string row = "Canvas/DailyQuestsList/Window/Quest" + std::to_string(i);
    ASSERT_NE(game.Find(row), nullptr) << row;
    EXPECT_EQ(game.Find(row)->activeSelf(), i < today.size()) << row;
    if (i < today.size()) {
      EXPECT_EQ(game.TextAt(row + "/Text"), today[i]->ConditionDescription()) << row;
    }
  }
  EXPECT_FALSE(game.Find("Canvas/DailyQuestsList/Window/None")->activeSelf());
  EXPECT_EQ(game::InputPlayback::FindByText(GameDriver::T("bar_open_hold")), nullptr) << "the list covers the bar";
  game.Tap("✕");
  EXPECT_FALSE(screen->activeInHierarchy());

  // The keys still open the bar behind the list.
  game.Tap(GameDriver::T("hub_quests"));
  // The list covers the open button, so the evening is started with the key, held a little longer
  // than the one second a full hold takes.
  engine::Input::FeedKey(engine::Key::Q, true);
  game.RunSeconds(1.2);
  engine::Input::FeedKey(engine::Key::Q, false);
  game.RunFrames(2);
  EXPECT_FALSE(screen->activeInHierarchy());
  EXPECT_FALSE(game.Shows(GameDriver::T("hub_quests"))) << "no quests button while the evening plays";
}

// The signs show what tonight adds to the menu (the dish a daily quest asks for comes
// first), and the dishes always offered on the signs left over.
TEST(BarE2ETest, TheMenuSignsShowTheEveningsQuestDishBeforeTheDishesAlwaysOffered) {
  GameDriver game;
  const game::Dish* wanted = nullptr;
  // The callback runs during the dive, so the ingredients are in stock before the bar is entered.
  // A failed assertion inside it leaves only the lambda, which is why `wanted` is checked again
  // afterwards.
  ArriveAtTheBar(game, [&] {
    for (game::Quest* quest : game::QuestsSystem::DailyQuests()->TodayQuests()) {
      if (auto* food = dynamic_cast<game::BringFoodQuest*>(quest)) wanted = food->DishToBring();
    }
    ASSERT_NE(wanted, nullptr);
    // Stocks ten portions: a recipe line that needs 3 of an ingredient adds 30.
    for (const auto& line : wanted->Receip()) game::IngredientStorage::AddIngredientAmount(*line.Ingredient(), 10 * line.Amount());
  });
  ASSERT_NE(wanted, nullptr);
  game.RunFrames(2);
  auto* signs = engine::FindObjectOfType<game::MenueView>();
  ASSERT_NE(signs, nullptr);
  const auto sprite = [&](std::size_t i) { return signs->_signs.at(i)->_iconRenderer->sprite; };
  EXPECT_EQ(sprite(0), wanted->Icon());
  const game::DishStorage& storage = *signs->_dishStorage;
  ASSERT_FALSE(storage.BaseMenue().empty());
  const std::size_t evening = storage.EveningMenue().size();
  // At least one sign must be left over. With two evening dishes, signs 0 and 1 are theirs and
  // sign 2 has to show the first dish of the base menu.
  ASSERT_LT(evening, signs->_signs.size());
  EXPECT_EQ(sprite(evening), storage.BaseMenue().front().dish->Icon()) << "the base menu follows tonight's dishes";
}

TEST(BarE2ETest, AFirstEveningServedByTheBarRunsToTheNextMorningWithItsGold) {
  GameDriver game;
  ArriveAtTheBar(game);
  ASSERT_EQ(InGameTimeManager::GameTime(), game::GameTime::Evening);
  // Taken before the evening is played, because the date moves on by the time the boat is reached.
  const engine::DateTime evening = InGameTimeManager::GameDate();
  const std::int32_t goldBefore = Gold();
  game.RunSeconds(6.0);
  EXPECT_FALSE(game.Log().Contains("CustomerSpawner")) << "no countdown before the first evening";

  std::vector<float> arrivals;
  std::vector<std::int32_t> prices;
  // The subscriptions are made before the bar opens, so that no guest or served dish is missed.
  auto arrived = game::CustomerSpawner::OnCustomerSpawned.Subscribe(
      [&](game::BarCustomer&, std::int32_t) { arrivals.push_back(engine::Time::time()); });
  auto served = game::BarCustomer::OnServedStatic.Subscribe([&](game::BarCustomer&, const game::Dish& dish) {
    prices.push_back(game::DishCatalogue::Instance()->GetBuyCost(dish));
  });
  // Game time is not negative, so -1 means that the start event has not fired; the check after the
  // hold relies on this.
  float opened = -1.0f;
  auto opening = engine::FindObjectOfType<game::CustomerSpawner>()->_onEventStart.Subscribe(
      [&] { opened = engine::Time::time(); });
  game.Hold(GameDriver::T("bar_open_hold"), 1.2);
  ASSERT_GE(opened, 0.0f);
  ASSERT_EQ(engine::PlayerPrefs::GetInt("bar_open_count"), 1);
  // The visit has to be the latest event when the hold ends, so another event reported after it
  // would fail this check.
  const auto& visit = engine::Analytics::Events().back();
  EXPECT_EQ(visit.name, "location_visit");
  EXPECT_EQ(visit.parameters, (std::vector<std::pair<std::string, std::string>>{{"location", "SushiBar"}, {"count", "1"}}));
  ASSERT_TRUE(ServeAutomatically(game, ResultShown, 150.0));

  // The first evening ever runs the second timetable: 3, 12, 12, 12, 12 seconds apart.
  const float expected[] = {3.0f, 15.0f, 27.0f, 39.0f, 51.0f};
  ASSERT_EQ(arrivals.size(), 5u);
  // Arrivals are measured from the moment the bar opened, not from the start of the hold, and each
  // interval is added to the last: 3, then 3 + 12 = 15, then 27.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(arrivals[i] - opened, expected[i], 0.05f) << "guest " << i;
  ASSERT_EQ(prices.size(), 5u) << "every guest was served";
  // The expected revenue is summed from the price of each dish as it was served, independently of
  // the total the game works out for its result.
  std::int32_t revenue = 0;
  for (std::int32_t price : prices) revenue += price;

  game.RunSeconds(2.0);
  EXPECT_EQ(game.TextAt("ResultCanvas/ResultPanel/Window/ServedCount"), "5");
  EXPECT_EQ(game.TextAt("ResultCanvas/ResultPanel/Window/LostCount"), "0");
  EXPECT_EQ(game.TextAt("ResultCanvas/ResultPanel/Window/Revenue"), std::to_string(revenue));
  EXPECT_EQ(Gold(), goldBefore) << "the takings wait for the collect";
  EXPECT_TRUE(engine::PauseRequest::AnyActive()) << "the bar stands still behind the result";
  for (const char* key : {"bar_open_hold", "bar_exit_hold", "hub_quests"}) {
    EXPECT_EQ(game::InputPlayback::FindByText(GameDriver::T(key)), nullptr) << key << " lies under the result";
  }
  // The evening is in the record before the player collects anything.
  ASSERT_EQ(StoredEvenings(), 1u);
  EXPECT_EQ(game::PlayerData::Instance->SushiResults->back().Revenue(), revenue);

  game.Tap(GameDriver::T("result_collect"));
  EXPECT_EQ(Gold(), goldBefore + revenue);
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT, 40.0));
  EXPECT_EQ(InGameTimeManager::GameTime(), game::GameTime::Morning);
  EXPECT_EQ(InGameTimeManager::GameDate(), evening.AddDays(1));
  // Checked a second time after the change of scene, so that the takings are not credited again on
  // the way to the boat.
  EXPECT_EQ(Gold(), goldBefore + revenue);
  EXPECT_TRUE(game.Shows(GameDriver::T("boat_to_bar")));
  EXPECT_FALSE(engine::PauseRequest::AnyActive());
}

TEST(BarE2ETest, QuittingMidEveningKeepsTheCreditedGoldAndShowsNoEveningTwice) {
  GameDriver game;
  ArriveAtTheBar(game);
  (*game::PlayerData::Instance->Money)["GoldAmount"] = 500;
  // A finished tutorial makes the next start land on the boat instead of in the dive. Both changes
  // must be saved first, since the restart reads the record from the saves.
  game::PlayerData::Instance->TutorialFinished = true;
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  game.Start();  // the boat, with 500 gold
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  test::DismissTheDailyReward(game);
  game.Tap(GameDriver::T("boat_to_bar"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  // The daily reward may have been claimed just before, so this also requires that the claim left
  // the gold alone.
  ASSERT_EQ(Gold(), 500);

  game.Hold(GameDriver::T("bar_open_hold"), 1.2);
  int servedCount = 0;
  auto served = game::BarCustomer::OnServedStatic.Subscribe([&](game::BarCustomer&, const game::Dish&) { ++servedCount; });
  // Two served guests leave the evening under way, with takings that nobody has collected.
  ASSERT_TRUE(ServeAutomatically(game, [&] { return servedCount >= 2; }, 60.0));
  EXPECT_EQ(Gold(), 500) << "served dishes are the evening's takings, not yet credited";
  game.Stop();

  game.Start();
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT));
  EXPECT_EQ(Gold(), 500);
  EXPECT_EQ(StoredEvenings(), 0u) << "an evening left unfinished is not recorded";

  // The next evening opens by itself (one was opened before) and is recorded once.
  game.Tap(GameDriver::T("boat_to_bar"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::SUSHI));
  // ServeAutomatically checks its condition before it presses a key, so a result already on the
  // screen would end the next step at once with no evening played.
  EXPECT_FALSE(ResultShown());
  // Allows more time than the first evening got, as the wait for the bar to open by itself counts
  // too.
  ASSERT_TRUE(ServeAutomatically(game, ResultShown, 200.0));
  EXPECT_EQ(StoredEvenings(), 1u);
  game.Tap(GameDriver::T("result_collect"));
  ASSERT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT, 40.0));
  // The count must still be one after the collect and the change of scene, which shows that
  // leaving does not store the evening again.
  EXPECT_EQ(StoredEvenings(), 1u);
  // Only a gain is required, because this test does not add up the prices of what was served.
  EXPECT_GT(Gold(), 500);
}

TEST(BarE2ETest, HeldKeysFillTheOpenAndLeaveButtonsAsThePointerDoes) {
  GameDriver game;
  ArriveAtTheBar(game);
  auto* spawner = engine::FindObjectOfType<game::CustomerSpawner>();
  // Reads how far a button's hold has come, from 0 for untouched to 1 for complete.
  const auto fill = [&game](const char* button) {
    return game.Find(std::string("Canvas/Hud/GoAway/") + button + "/Fill")->GetComponent<engine::Image>()->fillAmount();
  };

  game.PressKey(engine::Key::F1);
  EXPECT_TRUE(game.Shows(GameDriver::T("bar_key_open")));
  EXPECT_TRUE(game.Shows(GameDriver::T("bar_key_exit")));
  game.PressKey(engine::Key::F1);
  EXPECT_FALSE(game.Shows(GameDriver::T("bar_key_open")));

  // Let go half way: the fill drains and the bar stays closed.
  engine::Input::FeedKey(engine::Key::Q, true);
  // Half a second of a one-second hold fills the button to 0.5, and the other button must not move
  // with it.
  game.RunSeconds(0.5);
  EXPECT_NEAR(fill("OpenButton"), 0.5f, 0.05f);
  EXPECT_EQ(fill("ExitButton"), 0.0f);
  engine::Input::FeedKey(engine::Key::Q, false);
  // Slightly more than the half second the fill took to build up, after which it must be exactly
  // empty.
  game.RunSeconds(0.6);
  EXPECT_EQ(fill("OpenButton"), 0.0f);
  EXPECT_FALSE(spawner->EventPlaying());

  engine::Input::FeedKey(engine::Key::Escape, true);
  game.RunSeconds(0.5);
  EXPECT_NEAR(fill("ExitButton"), 0.5f, 0.05f);
  EXPECT_EQ(fill("OpenButton"), 0.0f);
  // Together with the first half second this makes 1.1 s, just past a full hold. The key is
  // released before the wait so that it is not still down on the boat.
  game.RunSeconds(0.6);
  engine::Input::FeedKey(engine::Key::Escape, false);
  EXPECT_TRUE(game.WaitForScene(SceneIndexConsts::BOAT)) << "a full hold leaves for the boat";
}

}  // namespace
