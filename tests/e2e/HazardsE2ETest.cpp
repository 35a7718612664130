/*
 * Lets a shark, a jellyfish and the player's own knife do their work in a running dive. A test
 * brings a suitable fish near, swims up to it with the keys and then waits or strikes. Harm is
 * measured at the tank: a listener keeps the largest single fall of the air, so that a bite or
 * sting stands out from steady breathing. The knife test needs its save written before the game
 * starts, which is why the setup calls a hook first.
 */
#include "dive/Fish.h"
#include "dive/FishHealth.h"
#include "dive/FishPresenter.h"
#include "dive/Knife.h"
#include "dive/Medusa.h"
#include "dive/PlayerHydrogen.h"
#include "dive/PlayerPresenter.h"
#include "dive/Shark.h"
#include "e2e/DiveSteps.h"
#include "engine/core/FindObjects.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using test::GameDriver;

class HazardsE2ETest : public ::testing::Test {
 protected:
  /// Runs before the game starts: a test that needs a knife buys it here.
  virtual void BeforeStart() {}

  void SetUp() override {
    BeforeStart();
    ASSERT_NO_FATAL_FAILURE(test::StartTheFirstDive(game));
    player = test::Diver(game).GetComponent<game::PlayerPresenter>();
    ASSERT_TRUE(player);
    tank = player->GetPlayerHydrogen();
    ASSERT_TRUE(tank);
    // Refills give a negative difference, which the maximum ignores. Going 100, 99.9, 79.9 leaves
    // 20 as the biggest drop, not the 20.1 lost in all.
    drops = tank->_onHydrogenChange.Subscribe([this](float amount) {
      biggestDrop = std::max(biggestDrop, last - amount);
      last = amount;
    });
    // Without this the first change would be measured from 0, and a fall in it would be missed.
    last = tank->HydrogenAmount();
  }

  /// A live fish that has the part T, the first of the sea's, brought to `offset` from
  /// the diver.
  template <class T>
  game::FishPresenter* BroughtNear(engine::Vector2 offset) {
    // Far fish may be switched off; the one chosen is switched on when it is brought over.
    for (game::FishPresenter* fish : engine::FindObjectsOfType<game::FishPresenter>(true)) {
      if (fish->Dead() || !fish->Part<T>()) continue;
      test::BringToTheDiver(game, *fish, offset);
      return fish;
    }
    return nullptr;
  }

  /// Swims after `fish` until the diver is within `reach` of it; false when it got away.
  bool SwimUpTo(game::FishPresenter& fish, float reach, engine::Vector2 offset = {}) {
    // The fish can vanish while frames run, so the reference is tested again after each swim.
    engine::Ref<game::FishPresenter> target(fish);
    for (int leg = 0; leg < 12 && target; ++leg) {
      const engine::Vector3 p = target->transform().position();
      // Each leg steers for where the fish was when the leg began, and to half the reach, leaving
      // room for both to drift. The result is ignored because the distance to the fish itself
      // decides, without `offset`.
      test::SwimTo(game, engine::Vector2{p.x, p.y} + offset, reach * 0.5f, 6.0);
      if (!target) return false;
      const engine::Vector3 q = target->transform().position();
      if ((engine::Vector2{q.x, q.y} - test::DiverPosition(game)).magnitude() <= reach) return true;
    }
    return false;
  }

  // Declared first and so destroyed last: the subscription below ends before the game does.
  GameDriver game;
  game::PlayerPresenter* player = nullptr;
  game::PlayerHydrogen* tank = nullptr;
  engine::Subscription drops;
  float last = 0.0f;
  float biggestDrop = 0.0f;
};

TEST_F(HazardsE2ETest, ASharkThatWindsUpRamsTheDiverAndItsBiteTakesAFifthOfTheTank) {
  game::FishPresenter* fish = BroughtNear<game::Shark>({9.0f, 0.0f});
  ASSERT_TRUE(fish) << "the sea holds no shark";
  game::Shark& shark = *fish->Part<game::Shark>();
  int rams = 0;
  // Subscribed before the approach, since the shark may ram while the diver is still swimming.
  auto sub = shark._onAttack.Subscribe([&] { ++rams; });
  ASSERT_TRUE(SwimUpTo(*fish, shark._radius - 1.0f, {-4.0f, 0.0f}));
  // Hold still and take it.
  ASSERT_TRUE(game.RunUntil([&] { return rams > 0; }, 6.0)) << "the shark never rammed";
  game.RunSeconds(1.5);
  // The share comes from the fish's own data. The fall may be larger, as breathing can add to it,
  // but not more than 1% smaller.
  EXPECT_GE(biggestDrop, tank->MaxAmount() * fish->GetFish()->_fishInfo._damagePercent * 0.99f);
}

TEST_F(HazardsE2ETest, AJellyfishTheDiverSwimsUpToStingsATenthOfTheTankAfterADelay) {
  game::FishPresenter* fish = BroughtNear<game::Medusa>({5.0f, 0.0f});
  ASSERT_TRUE(fish) << "the sea holds no jellyfish";
  game::Medusa& jellyfish = *fish->Part<game::Medusa>();
  ASSERT_TRUE(SwimUpTo(*fish, 2.5f));
  ASSERT_TRUE(game.RunUntil([&] { return jellyfish.Attacking(); }, 2.0));
  // The attack has begun, yet no single fall has reached 5% of the tank.
  EXPECT_LT(biggestDrop, tank->MaxAmount() * 0.05f) << "nothing stings before the delay";
  game.RunSeconds(2.6);
  // One sting is a tenth: 10 from a tank of 100. Further stings would not add up, as only the
  // largest fall is kept.
  EXPECT_NEAR(biggestDrop, tank->MaxAmount() * 0.1f, 0.01f);
}

class KnifeE2ETest : public HazardsE2ETest {
 protected:
  void BeforeStart() override {
    // Level 1 is what a bought knife has, so the diver starts this dive with one.
    game.WriteSaves([] { engine::PlayerPrefs::SetInt("SpellLevel_Knife", 1); });
  }
};

TEST_F(KnifeE2ETest, AFishCutDownWithTheUseKeyCountsAsAKnifeKillInTheSavedRecord) {
  game::FishPresenter* fish = BroughtNear<game::Medusa>({5.0f, 0.0f});  // slow enough to catch
  ASSERT_TRUE(fish);
  const int health = fish->Part<game::FishHealth>()->CurrentHealth();
  // Checked up front, so that a change in health or damage shows here and not as a failed chase.
  ASSERT_LE(health, game::Knife::Damage()) << "one blow should do";
  ASSERT_TRUE(SwimUpTo(*fish, 3.0f));
  ASSERT_TRUE(test::KnifeDown(game, *fish, 20.0)) << "the knife never got it";
  ASSERT_TRUE(game::PlayerData::Instance->AchievementsData);
  EXPECT_EQ(game::PlayerData::Instance->AchievementsData->KilledWithKnife, 1);
  EXPECT_EQ(game::PlayerData::Instance->AchievementsData->SharksKilled, 0);

  // The game is stopped first, so the count is looked for in the saved text and not in the live
  // record.
  game.Stop();
  game.WriteSaves([] {
    const std::string saved = engine::PlayerPrefs::GetString(std::string(game::PlayerDataSaver::kSaveKey));
    EXPECT_NE(saved.find("\"killed_with_knife\":1"), std::string::npos) << saved;
  });
}

}  // namespace
