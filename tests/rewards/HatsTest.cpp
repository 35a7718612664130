/*
 * Checks which hats a player owns and wears, when QuestHats grants one, and how granted hats queue
 * up as chests. The tests that need high hat ids hand SkinsSystem a larger local catalogue through
 * SetData before touching the player data. They then change the player's state, call TryUnlockHats
 * and read back two results: the unlock flag and the ids held by the queued HatChests. The order
 * in that queue is what proves when a grant happened and that it did not happen twice.
 */
#include "../quests/QuestsFixture.h"

#include "bar/DishCatalogue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/ChestLoot.h"
#include "rewards/ChestsManager.h"
#include "rewards/QuestHats.h"
#include "rewards/SkinsSystem.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::SkinsSystem;

class HatsTest : public test::QuestsTest {
 protected:
  static game::AchievementsData& Achievements() { return *game::PlayerData::Instance->AchievementsData; }
  // Flattens the queued chests into one list of ids in queue order, so a hat granted twice or out
  // of turn shows up in a plain vector comparison.
  static std::vector<int> HatChestHats() {
    std::vector<int> hats;
    for (const game::Chest& chest : *game::PlayerData::Instance->HatChests) {
      const auto& ids = game::ChestHats(chest);
      hats.insert(hats.end(), ids.begin(), ids.end());
    }
    return hats;
  }
};

TEST_F(HatsTest, OwnershipAndSelection) {
  EXPECT_TRUE(SkinsSystem::GetHatUnlocked(0));
  EXPECT_FALSE(SkinsSystem::GetHatUnlocked(1));
  EXPECT_FALSE(SkinsSystem::GetHatUnlocked(-1));
  EXPECT_EQ(SkinsSystem::CurrentHat(), 0);

  std::vector<int> shown;
  auto listen = SkinsSystem::OnHatSelect.Subscribe([&](int id) { shown.push_back(id); });
  SkinsSystem::SelectHat(3);
  EXPECT_EQ(SkinsSystem::CurrentHat(), 0) << "a locked hat cannot be worn";
  SkinsSystem::UnlockHat(3);
  SkinsSystem::UnlockHat(99);
  SkinsSystem::UnlockHat(0);
  // Unlocking hat 3 grows the flags to indices 0 to 3, hence 4. Id 99 must not stretch the list to
  // 100 entries, and hat 0 adds nothing because it is owned from the start.
  EXPECT_EQ(game::PlayerData::Instance->HatsUnlocked->size(), 4u);
  SkinsSystem::ShowHat(5);
  EXPECT_EQ(SkinsSystem::CurrentHat(), 0) << "a preview stores nothing";
  SkinsSystem::SelectHat(3);
  EXPECT_EQ(SkinsSystem::CurrentHat(), 3);
  // The refused SelectHat(3) at the start raised no event. The preview of 5 did, although it
  // stored nothing, and so did the later accepted selection of 3.
  EXPECT_EQ(shown, (std::vector<int>{5, 3}));
}

TEST_F(HatsTest, UnlockGrowsTheFlagsWithFalse) {
  // Fifty entries make ids 0 to 49 valid, so hat 40 lies inside the catalogue and its unlock is
  // not ignored.
  std::vector<game::HatInfo> many(50);
  game::SkinsData big;
  big._hats = many;
  big.SetUp();
  SkinsSystem::SetData(&big);
  game::PlayerData::Instance->HatsUnlocked = std::vector<bool>{true, false, true};
  SkinsSystem::UnlockHat(40);
  const auto& flags = *game::PlayerData::Instance->HatsUnlocked;
  // Index 40 needs 41 flags. The first three were stored beforehand, so the count below starts at
  // 3 and covers the filler up to 39, which must not give hats away.
  ASSERT_EQ(flags.size(), 41u);
  EXPECT_EQ(std::count(flags.begin() + 3, flags.begin() + 40, true), 0);
  EXPECT_TRUE(flags[40]);
}

// The routes run one after another on the same player, so earlier achievements stay reached while
// later ones are tested.
TEST_F(HatsTest, EachAchievementGrantsItsHatExactlyOnce) {
  std::vector<game::HatInfo> many(80);
  game::SkinsData full;
  full._hats = many;
  full.SetUp();
  SkinsSystem::SetData(&full);
  // Pairs a hat id with the action that brings the player to the point where that hat is due.
  struct Route {
    int hat;
    std::function<void()> reach;
  };
  const Route routes[] = {
      {73, [] { engine::PlayerPrefs::SetInt("rewardedAdViewedCount", 20); }},
      {49, [] { Achievements().BoughtGoldForCrystals = true; }},
      {5, [] { game::PlayerData::Instance->TutorialFinished = true; }},
      {77, [] { Achievements().FuguDamaged = 15; }},
      {57, [] { Achievements().ClientsMissed = 100; }},
      {15, [] { Achievements().TotalDishServed = 500; }},
      {72, [] { Achievements().SharksKilled = 5; }},
      {63, [this] {
         game::DishCatalogue& dishes = *game::DishCatalogue::Instance();
         // The record is a local copy, so the new amount counts only after Set stores it.
         game::DishStorageData record = dishes[*tunaRoll];
         record.CookedAmount = 51;
         dishes.Set(*tunaRoll, record);
       }},
      {55, [] { game::PlayerEquipment::SetLevel(game::EquipmentType::Harpoon, 25); }},
      {25, [] { game::PlayerData::Instance->MaxDepth = 251.0f; }},
      {28, [] { Achievements().KilledWithKnife = 25; }},
      {60, [] { Achievements().ComeBacks = 21; }},
      {66, [] { Achievements().DivesWithRLanguage = 10; }},
      {79, [] { Achievements().BarSkips = 10; }},
      {17, [] { game::PlayerMoney::AddMoney(game::Currency::Gold, 100001, true); }},
      {52, [] { game::PlayerMoney::AddMoney(game::Currency::Gems, 501, true); }},
      {21, [] {
         // Hats 30 to 43 are fourteen hats that no other route grants. With hat 0 and the sixteen
         // earned by the routes above, the player then owns 31. This route stays last because its
         // result depends on how many hats are owned.
         for (int hat = 30; hat < 44; ++hat) SkinsSystem::UnlockHat(hat);
       }},
  };
  std::vector<int> expected;
  for (const Route& route : routes) {
    // A call before the action shows that nothing reached so far already grants this hat. After
    // the action two calls follow, and the second must add no further chest.
    game::QuestHats::TryUnlockHats();
    EXPECT_FALSE(SkinsSystem::GetHatUnlocked(route.hat)) << route.hat;
    route.reach();
    game::QuestHats::TryUnlockHats();
    game::QuestHats::TryUnlockHats();
    expected.push_back(route.hat);
    EXPECT_TRUE(SkinsSystem::GetHatUnlocked(route.hat)) << route.hat;
    EXPECT_EQ(HatChestHats(), expected) << route.hat;
  }
}

TEST_F(HatsTest, ThresholdsAndTableOrder) {
  std::vector<game::HatInfo> many(80);
  game::SkinsData full;
  full._hats = many;
  full.SetUp();
  SkinsSystem::SetData(&full);
  game::PlayerMoney::AddMoney(game::Currency::Gold, 100000, true);
  game::QuestHats::TryUnlockHats();
  EXPECT_FALSE(SkinsSystem::GetHatUnlocked(17)) << "exactly 100000 is not above it";
  // Two at once come in table order (49 before 5), not by id.
  Achievements().BoughtGoldForCrystals = true;
  game::PlayerData::Instance->TutorialFinished = true;
  game::QuestHats::TryUnlockHats();
  EXPECT_EQ(HatChestHats(), (std::vector<int>{49, 5}));

  // With a screen, the first hat chest shows at once and the next follows on close.
  engine::GameObject& object = engine::CreateGameObject("Chests");
  // OpenHatQueueChests is static and is given no screen, so the component has to exist before the
  // call.
  auto& screen = object.AddComponent<game::ChestsManager>();
  game::ChestsManager::OpenHatQueueChests();
  EXPECT_EQ(game::ChestHats(*screen.CurrentChest()), (std::vector<std::int32_t>{49}));
  screen.Open();
  screen.CloseButtonCallback();
  EXPECT_EQ(game::ChestHats(*screen.CurrentChest()), (std::vector<std::int32_t>{5}));
}

}  // namespace
