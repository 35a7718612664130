/*
 * Checks how a fish takes damage, dies, gives up its loot, sounds, reacts to the player and is
 * switched off far from the camera. Each test fills an entry, spawns fish from it and steps
 * simulated time before reading the outcome, because loot, cuts and movement come about over
 * frames and not inside the call. Loot is observed through a static event that is not tied to one
 * fish.
 */
#include "dive/FishHealth.h"
#include "dive/FishMovement.h"
#include "dive/FishFixture.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

namespace {

using test::FishTest;

TEST_F(FishTest, DamageKillsAtZeroHealthAndIsIgnoredForDeadOrUnkillableFish) {
  struct Case {
    int hit;
    bool killable;
    bool dead;
    int left;
  };
  // With a maximum of 20, a hit of 20 leaves 0 and kills, 19 leaves 1 and does not, and 25 on a
  // fish that cannot be killed leaves the full 20.
  for (const Case c : {Case{20, true, true, 0}, Case{19, true, false, 1}, Case{25, false, false, 20}}) {
    game::Fish& entry = Entry();
    entry._fishInfo._maxHealth = 20;
    entry._fishInfo._canBeKilled = c.killable;
    game::FishPresenter& fish = Spawn(entry, {5.0f, 0.0f});
    auto* health = fish.Part<game::FishHealth>();
    ASSERT_TRUE(health);
    health->TakeDamage(c.hit);
    EXPECT_EQ(fish.Dead(), c.dead) << c.hit;
    EXPECT_EQ(health->CurrentHealth(), c.left) << c.hit;
    if (c.dead) {
      health->TakeDamage(5);  // a dead fish takes no more
      EXPECT_EQ(health->CurrentHealth(), c.left);
    }
  }
}

TEST_F(FishTest, APlainFishReleasesAllItsLootWithOneStarShortlyAfterDeathThenIsGone) {
  game::Ingredient rice;
  rice._id = 7;
  game::Fish& entry = Entry();
  entry._fishInfo._loot = {&entry, &rice};
  game::FishPresenter& fish = Spawn(entry, {5.0f, 0.0f});
  std::vector<std::pair<int, int>> released;
  auto sub = game::FishPresenter::OnLootReleasedStatic.Subscribe(
      [&](const game::Ingredient& item, int stars, engine::Vector2) { released.emplace_back(item.Id(), stars); });
  // The Ref turns false once the presenter is destroyed, which the plain reference could not show.
  engine::Ref<game::FishPresenter> alive(fish);
  fish.Die();
  fish.Die();
  // Brackets the delay after death: nothing at 0.6 s, both items by 0.8 s in the order of _loot,
  // and the fish itself gone by 1.4 s.
  StepSeconds(0.6);
  EXPECT_TRUE(released.empty());
  StepSeconds(0.2);
  EXPECT_EQ(released, (std::vector<std::pair<int, int>>{{entry.Id(), 1}, {7, 1}}));
  StepSeconds(0.6);
  EXPECT_FALSE(alive);
}

TEST_F(FishTest, AFishThatNeedsTheKnifeGivesOneItemPerCompletedCut) {
  game::Fish& entry = Entry();
  entry._fishInfo._knifeNeeded = true;
  entry._fishInfo._loot = {&entry, &entry, &entry};
  game::FishPresenter& fish = Spawn(entry, {3.0f, 0.0f});
  int released = 0;
  auto sub = game::FishPresenter::OnLootReleasedStatic.Subscribe(
      [&](const game::Ingredient&, int, engine::Vector2) { ++released; });
  fish.Die();
  // A fish without the knife flag has released its loot by 0.8 s, so zero after a full second
  // shows that the flag holds it back.
  StepSeconds(1.0);
  EXPECT_EQ(released, 0);
  ASSERT_TRUE(fish.Interactable());

  // Swim into the carcass and cut; a cut broken off early gives nothing.
  body->SetPosition({3.0f, 0.0f});
  StepFrames(2);
  // This call starts a cut and the next one, 0.4 s later, breaks it off. The 2 s that follow are
  // longer than the 1.2 s a full cut gets below, so a cut still running would show up as a
  // release.
  fish.Interact();
  StepSeconds(0.4);
  fish.Interact();
  StepSeconds(2.0);
  EXPECT_EQ(released, 0);
  engine::Ref<game::FishPresenter> alive(fish);
  for (int cut = 1; cut <= 3; ++cut) {
    fish.Interact();
    StepSeconds(1.2);
    EXPECT_EQ(released, cut);
  }
  EXPECT_FALSE(fish.Interactable());
  StepSeconds(0.6);
  EXPECT_FALSE(alive);
}

TEST_F(FishTest, DeathSoundsOnceAndACutSoundsOnlyWhileItIsHeld) {
  using Names = std::vector<std::string>;
  AddFishSounds();
  game::Fish& entry = Entry();
  entry._fishInfo._knifeNeeded = true;
  entry._fishInfo._loot = {&entry, &entry};
  game::FishPresenter& fish = Spawn(entry, {3.0f, 0.0f});
  fish.Die();
  fish.Die();
  EXPECT_EQ(FishSounding(), Names{"death"});
  // Lets the death sound run out, so that the later lists hold nothing but the cut.
  StepSeconds(1.2);
  ASSERT_EQ(FishSounding(), Names{});

  body->SetPosition({3.0f, 0.0f});
  StepFrames(2);
  fish.Interact();
  EXPECT_EQ(FishSounding(), Names{"butcher"});
  fish.Interact();  // broken off
  EXPECT_EQ(FishSounding(), Names{});
  fish.Interact();
  StepSeconds(0.5);
  EXPECT_EQ(FishSounding(), Names{"butcher"}) << "the cut sounds while it runs";
  StepSeconds(0.7);
  EXPECT_EQ(FishSounding(), Names{}) << "and stops when it is done, before its clip ends";
  // Two items, one cut broken off and one completed leave one: the broken cut used up nothing.
  EXPECT_EQ(fish.LootLeft(), 1u);
}

TEST_F(FishTest, AFishSeesThePlayerWithinItsRunawayDistanceExceptTheBobbingOne) {
  game::Fish& plain = Entry();
  game::Fish& bobbing = Entry();
  // The id is the one thing set differently between the two entries; both fish stand 2 units from
  // the origin.
  bobbing._id = 34;
  game::FishPresenter& seen = Spawn(plain, {2.0f, 0.0f});
  game::FishPresenter& blind = Spawn(bobbing, {-2.0f, 0.0f});
  StepFrames(1);
  EXPECT_GT(seen.Movement()->RunawayTime(), 2.5f);
  EXPECT_EQ(blind.Movement()->RunawayTime(), 0.0f);
  // It flees: moving away from the player.
  StepFrames(5);
  EXPECT_GT(seen.Rigidbody()->velocity().x, 3.0f);
}

TEST_F(FishTest, AnAggressiveFishChasesTheAvailablePlayerButFleesWhileItIsOutOfPlay) {
  game::Fish& entry = Entry();
  entry._fishInfo._behaviour = game::Fish::Behaviour::Aggresive;
  game::FishPresenter& fish = Spawn(entry, {2.5f, 0.0f});
  fish.Movement()->_canUseAttack = false;
  StepFrames(2);
  // The fish starts to the right of the player, so a negative x velocity is towards it and a
  // positive one away.
  EXPECT_LT(fish.Rigidbody()->velocity().x, -3.0f);
  presenter->IsAvailable = false;
  StepFrames(2);
  EXPECT_GT(fish.Rigidbody()->velocity().x, 3.0f);
}

TEST_F(FishTest, FarFishAreSwitchedOffStrictlyOutsideTheBoxAndOnAgainWhenTheCameraComes) {
  // The size works as half extents around the camera: x = 9.9 is inside, while x = 10 and y = -6
  // lie exactly on the border and count as outside.
  manager->_size = {10.0f, 6.0f};
  game::Fish& entry = Entry();
  entry._fishMovement._defaultSpeed = 0.0f;  // they stay where they are put
  game::FishPresenter& inside = Spawn(entry, {9.9f, 0.0f});
  game::FishPresenter& edge = Spawn(entry, {10.0f, 0.0f});
  game::FishPresenter& below = Spawn(entry, {0.0f, -6.0f});
  StepSeconds(0.3);
  EXPECT_TRUE(inside.gameObject().activeSelf());
  EXPECT_FALSE(edge.gameObject().activeSelf());
  EXPECT_FALSE(below.gameObject().activeSelf());
  // Seen from (1, -1), the fish at x = 10 is 9 away and the one at y = -6 is 5 away, both within
  // 10 and 6 again.
  camera->transform().SetPosition({1.0f, -1.0f, -12.0f});
  StepSeconds(0.3);
  EXPECT_TRUE(edge.gameObject().activeSelf());
  EXPECT_TRUE(below.gameObject().activeSelf());
}

}  // namespace
