/*
 * Tests the hat screen along with the turning of hat pictures and the key that sorts the tiles.
 * Showing a hat puts it on the character as a preview, leaving the current hat alone until it is
 * selected, and exiting restores whichever hat is current. The screen also gives hats away, one
 * through its get button and one for staying long enough, and each grant queues one hat chest. The
 * fixture replaces the hat data with its own set of 80 so that ids and unlock types are known.
 */
#include "../quests/QuestsFixture.h"

#include "rewards/ChestLootView.h"
#include "rewards/HatScreenPrefab.h"
#include "rewards/HatSelector.h"
#include "rewards/HatsAndSkinsView.h"
#include "rewards/SkinsSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using game::HatInfo;
using game::HatUnlockType;
using game::SkinsSystem;

HatInfo Hat(int id, HatUnlockType type) {
  HatInfo hat;
  hat.ID = id;
  hat._unlockType = type;
  return hat;
}

// A flat hat picture turned a quarter round is a line: the hats turn back and forth
// short of that, at the same speed all the way.
TEST(HatTurnTest, TurnsBackAndForthShortOfEdgeOn) {
  // The angle climbs to 50, falls to -50 and returns to 0 after 200 degrees swept. At 80 it is 30
  // past the peak, giving 50 - 30 = 20, and at 170 it is 20 past the low point, giving -50 + 20 =
  // -30.
  const struct {
    float swept;
    float angle;
  } cases[] = {{0.0f, 0.0f}, {30.0f, 30.0f}, {50.0f, 50.0f}, {80.0f, 20.0f}, {150.0f, -50.0f}, {170.0f, -30.0f},
               {200.0f, 0.0f}, {230.0f, 30.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(game::ChestLootView::TurnAngle(c.swept), c.angle) << c.swept;
  for (float swept = 0.0f; swept < 1000.0f; swept += 7.0f) {
    EXPECT_LE(std::fabs(game::ChestLootView::TurnAngle(swept)), game::ChestLootView::kMaxTurn) << swept;
  }
}

TEST(HatSortKeyTest, GiftsThenOwnedThenLocked) {
  struct Case {
    HatInfo hat;
    bool unlocked;
    int key;
  };
  // The key is a group base plus the id, so hats stay in id order within a group as long as ids
  // are below 1000. Owned Money hat 4 gives 3000 + 4, and the same hat locked gives 8000 + 4.
  const Case cases[] = {
      {Hat(11, HatUnlockType::Present), false, 1011}, {Hat(10, HatUnlockType::Quest), true, 2010},
      {Hat(3, HatUnlockType::Quest), false, 7003},    {Hat(4, HatUnlockType::Money), true, 3004},
      {Hat(4, HatUnlockType::Money), false, 8004},    {Hat(1, HatUnlockType::None), false, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(game::HatSortKey(c.hat, c.unlocked), c.key) << c.hat.ID;
}

class HatScreenTest : public test::QuestsTest {
 protected:
  HatScreenTest() {
    _hats._hats.resize(80);
    // Hat 0 is skipped because it stands for wearing no hat. Even ids become Money hats and odd
    // ids Quest hats, apart from 11, which is the gift.
    for (std::size_t i = 1; i < _hats._hats.size(); ++i) {
      _hats._hats[i]._prefab = "hat";
      _hats._hats[i]._unlockType = i % 2 == 0 ? HatUnlockType::Money : HatUnlockType::Quest;
    }
    _hats._hats[11]._unlockType = HatUnlockType::Present;
    _hats.SetUp();
    SkinsSystem::SetData(&_hats);
  }

  game::SkinsData _hats;
};

TEST_F(HatScreenTest, OpeningOrdersTheTilesPreviewsAndWears) {
  // Hat 10 is an owned Money hat with key 3010, which puts it behind gift 11 with 1011 and ahead
  // of locked hats 3 and 2 with 7003 and 8002.
  SkinsSystem::UnlockHat(10);
  game::HatsAndSkinsView& screen = game::BuildHatScreen();
  auto& wearer = engine::CreateGameObject("Diver").AddComponent<game::HatSelector>();
  screen.Open();
  const std::vector<int> order = screen.TileOrder();
  ASSERT_EQ(order.size(), 80u);
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[1], 11) << "the gift first";
  EXPECT_EQ(order[2], 10) << "then the owned hats";
  EXPECT_LT(std::find(order.begin(), order.end(), 3), std::find(order.begin(), order.end(), 2))
      << "locked achievement hats before locked chest hats";

  screen.ShowHat(10);
  EXPECT_EQ(wearer.WornId(), 10) << "a preview shows on the character";
  EXPECT_EQ(SkinsSystem::CurrentHat(), 0);
  EXPECT_TRUE(screen._selectButton->gameObject().activeSelf());
  // Hat 12 is a locked Money hat, so it can be neither worn nor collected here and both buttons
  // stay hidden.
  screen.ShowHat(12);
  EXPECT_FALSE(screen._selectButton->gameObject().activeSelf()) << "a locked hat cannot be worn";
  EXPECT_FALSE(screen._getButton->activeSelf());
  screen.ShowHat(11);
  EXPECT_TRUE(screen._getButton->activeSelf());
  screen.Exit();
  EXPECT_EQ(wearer.WornId(), 0) << "leaving undoes the preview";

  screen.Open();
  screen.ShowHat(10);
  screen.SelectShowingHat();
  EXPECT_EQ(SkinsSystem::CurrentHat(), 10);
  // The button stays but goes dead, since the hat shown is already the current one.
  EXPECT_FALSE(screen._selectButton->interactable);
  screen.Exit();
  EXPECT_EQ(wearer.WornId(), 10);
  ASSERT_NE(wearer.Worn(), nullptr);
}

TEST_F(HatScreenTest, TheGiftAndTheStayEachGrantTheirHatOnce) {
  game::HatsAndSkinsView& screen = game::BuildHatScreen();
  screen.Open();
  screen.ShowHat(11);
  screen.GetButton();
  EXPECT_TRUE(SkinsSystem::GetHatUnlocked(11));
  EXPECT_EQ(game::PlayerData::Instance->HatChests->size(), 1u);

  // Long real frames, so that minutes pass in a few steps. Leaving the screen starts
  // the stay over.
  engine::Time::SetMaximumDeltaTime(50.0f);
  // This first stay of 1000 seconds must not count towards the next. Added to the 600 that follow
  // it would make 1600, more than the 1550 of one stay that earn the hat below.
  StepSeconds(1000.0, 50.0);
  screen.Exit();
  screen.Open();
  StepSeconds(600.0, 50.0);
  EXPECT_FALSE(SkinsSystem::GetHatUnlocked(game::HatsAndSkinsView::kStayHat));
  StepSeconds(950.0, 50.0);
  EXPECT_TRUE(SkinsSystem::GetHatUnlocked(game::HatsAndSkinsView::kStayHat));
  // Another 1550 seconds in the same stay must add nothing, leaving one chest from the gift and
  // one from the stay.
  StepSeconds(1550.0, 50.0);
  EXPECT_EQ(game::PlayerData::Instance->HatChests->size(), 2u);
}

}  // namespace
