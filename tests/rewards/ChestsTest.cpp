/*
 * Follows a chest from template to payout: rolling its contents, turning them into loot rows,
 * paying them out, and queueing it for a screen. Queued chests live in the player's saved data, so
 * they outlast a restart and wait there when no screen exists. A screen takes a chest off the
 * queue on showing it but pays on Open, and closing moves on to the next chest. Most checks
 * compare the wallet with a reading taken beforehand, so they do not depend on the starting
 * balance.
 */
#include "../quests/QuestsFixture.h"

#include "bar/IngredientStorage.h"
#include "engine/json/JsonReader.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "record/PlayerDataSaver.h"
#include "rewards/ChestLoot.h"
#include "economy/IRewardedVideo.h"
#include "rewards/ChestsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <set>

namespace {

using game::Chest;
using game::ChestTemplate;
using game::ChestType;

class ChestsTest : public test::QuestsTest {
 protected:
  static void Catch(const game::Ingredient* ingredient) { game::IngredientStorage::AddIngredientAmount(*ingredient, 1); }
  static int Stock(const game::Ingredient* ingredient) {
    return game::IngredientStorage::GetIngredientData(*ingredient).Amount;
  }
};

// Upper bounds are left out of a roll: gems {5, 10} gives 5 to 9, which are the five values
// collected in seenGems, and fishAmount {1, 3} gives one or two fish. Tuna is the one ingredient
// caught, so each fish rolled must be tuna.
TEST_F(ChestsTest, RollsStayWithinTheirTemplates) {
  Catch(tuna);
  ChestTemplate gems;
  gems._money = {0, 0};
  gems._gems = {5, 10};
  gems._fishAmount = {1, 3};
  ChestTemplate onlyOne;
  onlyOne._choseOnlyOne = true;
  onlyOne._money = {10, 20};
  onlyOne._gems = {1, 2};
  std::set<int> seenGems;
  int goldOnly = 0;
  for (int roll = 0; roll < 200; ++roll) {
    const Chest chest = gems.Produce();
    EXPECT_EQ(chest.Gold, 0);
    EXPECT_GE(chest.Gems, 5);
    EXPECT_LT(chest.Gems, 10);
    seenGems.insert(chest.Gems);
    const auto& ingredients = game::ChestIngredients(chest);
    EXPECT_TRUE(ingredients.size() == 1 || ingredients.size() == 2);
    EXPECT_TRUE(std::all_of(ingredients.begin(), ingredients.end(), [&](int id) { return id == tuna->Id(); }));

    const Chest one = onlyOne.Produce();
    // Comparing the two conditions for inequality demands that one holds and the other does not,
    // so both paying or neither paying fails.
    EXPECT_NE(one.Gold > 0, one.Gems > 0) << "exactly one category pays";
    goldOnly += one.Gold > 0 ? 1 : 0;
  }
  EXPECT_EQ(seenGems.size(), 5u);
  // With two categories picked evenly, about 100 of the 200 rolls should pay gold. The wide margin
  // of 50 either way keeps chance from failing the test.
  EXPECT_GT(goldOnly, 50);
  EXPECT_LT(goldOnly, 150);
}

TEST_F(ChestsTest, RandomIngredientsNeedACatchAndHatsOnlyOwnableMoneyHats) {
  ChestTemplate chest;
  chest._fishAmount = {2, 3};
  // The range {3, 4} asks for 3 random hats while 2 are left to draw, so the roll has to settle
  // for fewer instead of repeating a hat or handing out an owned one.
  chest._hatsAmount = {3, 4};
  chest._importantHats = {2};
  game::SkinsSystem::UnlockHat(1);
  EXPECT_TRUE(game::ChestIngredients(chest.Produce()).empty()) << "nothing caught yet";
  const Chest rolled = chest.Produce();
  // Money hats are 1..4: 1 is owned and 2 is the important one, so 3 and 4 remain.
  std::vector<int> hats = game::ChestHats(rolled);
  // The draw order is random, so the ids are sorted before comparing.
  std::sort(hats.begin(), hats.end());
  EXPECT_EQ(hats, (std::vector<int>{2, 3, 4}));
}

TEST_F(ChestsTest, LootRowsAndPictures) {
  // Five rows come out: gold, gems, ingredient 7 with amount 2, ingredient 3 with amount 1, and
  // the hat. Repeated ids merge into one row.
  const Chest chest(ChestType::Default, 41, 3, {7, 7, 3}, {5});
  const auto items = game::LootItems(chest);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[2].id, 7);
  EXPECT_EQ(items[2].amount, 2);
  EXPECT_EQ(items[3].id, 3);
  EXPECT_EQ(items[3].amount, 1);
  EXPECT_EQ(items[4].kind, game::LootItem::Kind::Hat);
  EXPECT_TRUE(game::LootItems(Chest(ChestType::Default, 0, 0)).empty());

  // Each pair of neighbours straddles a step between pictures. The limits 3, 40, 220, 480 and 1200
  // still belong to the lower picture.
  const std::pair<int, int> pictures[] = {{3, 0}, {4, 1}, {40, 1}, {41, 2}, {220, 2}, {221, 3},
                                          {480, 3}, {481, 4}, {1200, 4}, {1201, 5}};
  for (auto [amount, index] : pictures) EXPECT_EQ(game::MoneyPictureIndex(amount), index) << amount;
  EXPECT_FLOAT_EQ(game::MoneyItemScale(3), 0.6f);
  EXPECT_FLOAT_EQ(game::MoneyItemScale(4), 1.0f);
}

TEST_F(ChestsTest, OpeningPaysWalletStockAndHats) {
  const std::int32_t gold = Gold();
  const std::int32_t gems = Gems();
  game::ReceiveLoot(Chest(ChestType::Rare, 120, 4, {tuna->Id(), tuna->Id(), salmon->Id()}, {6}));
  EXPECT_EQ(Gold(), gold + 120);
  EXPECT_EQ(Gems(), gems + 4);
  EXPECT_EQ(Stock(tuna), 2);
  EXPECT_EQ(Stock(salmon), 1);
  EXPECT_TRUE(game::SkinsSystem::GetHatUnlocked(6));
  EXPECT_EQ(game::PlayerData::Instance->ChestsOpenedCount, 1);
}

TEST_F(ChestsTest, QueuesSurviveARestartAndStayWithoutAScreen) {
  game::ChestsManager::EnqueueChest(Chest(ChestType::Rare, 50, 0));
  game::ChestsManager::EnqueueHatChest(Chest(ChestType::Epic, 0, 0, {}, {5}));
  // There is no screen to show anything here, so this call must leave both queues as they are.
  game::ChestsManager::OpenQueueChests();
  game::PlayerDataSaver::Save();
  Load();
  ASSERT_EQ(QueuedChests(), 1u);
  EXPECT_EQ((*game::PlayerData::Instance->Chests)[0].Gold, 50);
  ASSERT_EQ(game::PlayerData::Instance->HatChests->size(), 1u);
  EXPECT_EQ(game::ChestHats((*game::PlayerData::Instance->HatChests)[0]), (std::vector<std::int32_t>{5}));
}

TEST_F(ChestsTest, AScreenTakesTheChestOffTheQueueWhenShownAndPaysWhenOpened) {
  engine::GameObject& object = engine::CreateGameObject("Chests");
  auto& screen = object.AddComponent<game::ChestsManager>();
  game::ChestsManager::EnqueueChest(Chest(ChestType::Rare, 50, 0));
  game::ChestsManager::EnqueueChest(Chest(ChestType::Rare, 70, 0));
  const std::int32_t gold = Gold();
  game::ChestsManager::OpenQueueChests();
  // Of the two chests one is now held by the screen and one still waits.
  EXPECT_EQ(QueuedChests(), 1u);
  EXPECT_TRUE(screen.IsShown());
  EXPECT_EQ(Gold(), gold) << "shown, not yet opened";
  screen.Open();
  EXPECT_EQ(Gold(), gold + 50);
  EXPECT_TRUE(screen.CanClose());
  // Closing shows the waiting 70 gold chest at once, so the queue is empty while the screen stays
  // up.
  screen.CloseButtonCallback();
  EXPECT_EQ(screen.CurrentChest()->Gold, 70);
  EXPECT_EQ(QueuedChests(), 0u);
  screen.Open();
  screen.CloseButtonCallback();
  EXPECT_FALSE(screen.IsShown());
  EXPECT_EQ(Gold(), gold + 120);
}


// Answers every offer with the same result.
class FixedVideo : public game::IRewardedVideo {
 public:
  explicit FixedVideo(game::RewardedVideoResult result) : _result(result) {}
  // The answer arrives before Show returns, so the tests can check the outcome right after
  // ShowVideo without stepping frames.
  void Show(const std::string& placement, std::function<void(game::RewardedVideoResult)> onDone) override {
    placements.push_back(placement);
    onDone(_result);
  }
  std::vector<std::string> placements;

 private:
  game::RewardedVideoResult _result;
};

TEST_F(ChestsTest, AWatchedVideoOpensTheSameChestOnceMoreAndNoVideoCloses) {
  engine::GameObject& object = engine::CreateGameObject("Chests");
  auto& screen = object.AddComponent<game::ChestsManager>();
  FixedVideo watched(game::RewardedVideoResult::Watched);
  screen._rewardedVideo = &watched;
  const std::int32_t gold = Gold();
  game::ChestsManager::EnqueueChest(Chest(ChestType::Rare, 50, 0));
  game::ChestsManager::OpenQueueChests();
  screen.Open();
  screen.ShowVideo();
  EXPECT_EQ(watched.placements, (std::vector<std::string>{"ExtraChestReward"}));
  ASSERT_TRUE(screen.IsShown());
  // The video brings the chest back unopened, and this second Open pays its 50 gold again, making
  // 100 in all.
  screen.Open();
  EXPECT_EQ(Gold(), gold + 100);

  FixedVideo none(game::RewardedVideoResult::NotAvailable);
  screen._rewardedVideo = &none;
  // Nothing else is queued, so the refused offer closes the screen and pays nothing more.
  screen.ShowVideo();
  EXPECT_FALSE(screen.IsShown());
  EXPECT_EQ(Gold(), gold + 100);
}

}  // namespace
