/*
 * Plays the harpoon's cycle from aim and shot to hit or miss, the decision about the fish, the way
 * home and the loot in the bag. The fixture ties rotator, spear, gun and bag to the player and
 * logs the spear states that the gun announces. Some tests fire through Shoot and let physics
 * carry the spear; others pass a fish straight to HandleFish, which tests the decision without a
 * flight. Most then step enough time for the spear to come home and check that it is Idle.
 */
#include "dive/FishHealth.h"
#include "dive/FishFixture.h"
#include "dive/HarpoonRotator.h"
#include "dive/HarpoonSpear.h"
#include "dive/PlayerHarpoon.h"
#include "dive/PlayerInventory.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::SpearState;

/// The diver with a gun on a pivot, its spear and a bag, plus whatever fish a test spawns.
class HarpoonTest : public test::FishTest {
 protected:
  void SetUp() override {
    FishTest::SetUp();
    engine::GameObject& diver = presenter->gameObject();
    bag = &diver.AddComponent<game::PlayerInventory>();
    presenter->_playerInventory = bag;

    engine::GameObject& pivot = engine::CreateGameObject("Pivot", &diver.transform());
    // The pivot stays inactive while its components are added and wired, so they do not come to
    // life before spear, muzzle and rotator are set.
    pivot.SetActive(false);
    rotator = &pivot.AddComponent<game::HarpoonRotator>();
    engine::GameObject& muzzle = engine::CreateGameObject("Muzzle", &pivot.transform());
    muzzle.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    engine::GameObject& spearObject = engine::CreateGameObject("Spear");
    // Without gravity the spear flies level, which the tests on direction and reach count on.
    spearObject.AddComponent<engine::Rigidbody2D>().SetGravityScale(0.0f);
    spearObject.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
    spear = &spearObject.AddComponent<game::HarpoonSpear>();
    rotator->_harpoonSpear = spear;
    gun = &pivot.AddComponent<game::PlayerHarpoon>();
    gun->_spear = spear;
    gun->_firingPoint = &muzzle.transform();
    gun->_rotator = rotator;
    presenter->_playerHarpoon = gun;
    presenter->_harpoonSpear = spear;
    pivot.SetActive(true);
    auto sub = gun->_harpoonEvents._onStateChange.Subscribe([this](SpearState s) { states.push_back(s); });
    // Moved into a member so that the log outlives SetUp and covers the test body.
    _stateLog = std::move(sub);
    StepFrames(1);
    // The gun ignores Fire in other states, so Shoot depends on this call.
    gun->OnStateChange(game::PlayerMovement::State::Aiming);
  }

  /// Aims along `direction` and fires.
  void Shoot(engine::Vector2 direction) {
    rotator->OnJoystickMove(direction);
    StepFrames(2);
    gun->Fire();
  }

  game::PlayerInventory* bag = nullptr;
  game::HarpoonRotator* rotator = nullptr;
  game::HarpoonSpear* spear = nullptr;
  game::PlayerHarpoon* gun = nullptr;
  std::vector<SpearState> states;

 private:
  engine::Subscription _stateLog;
};

TEST_F(HarpoonTest, TheGunsForceDecidesBetweenLandingADuelAndBreakingFree) {
  struct Case {
    float needed;
    bool catchable;
    const char* outcome;
  };
  // Each border belongs to the milder outcome: 20 still lands and 20.01 is a duel, 40 is still a
  // duel and 40.01 breaks free. A fish that cannot be caught breaks free even at 5.
  for (const Case c : {Case{20.0f, true, "landed"}, Case{20.01f, true, "duel"}, Case{40.0f, true, "duel"},
                       Case{40.01f, true, "broke"}, Case{5.0f, false, "broke"}}) {
    AddFishSounds();
    game::Fish& entry = Entry();
    entry._fishInfo._neededForce = c.needed;
    entry._fishInfo._canBeCaught = c.catchable;
    // High enough for the fish to survive the 10 damage of a failed catch, leaving 90.
    entry._fishInfo._maxHealth = 100;
    entry._fishMovement._defaultSpeed = 0.0f;
    game::FishPresenter& fish = Spawn(entry, {6.0f, 0.5f});
    engine::Ref<game::FishPresenter> alive(fish);
    std::string outcome;
    auto a = gun->_fishEvents._onFishCatch.Subscribe([&](const game::Fish&) { outcome = "landed"; });
    auto b = gun->_fishEvents._onHardFishCame.Subscribe([&](const game::Fish&) { outcome = "duel"; });
    auto d = gun->_fishEvents._onFishBroke.Subscribe([&](const game::Fish&) { outcome = "broke"; });
    // The result is true for a duel as well as for a catch, since the fish is on the spear in
    // both.
    const bool held = gun->HandleFish(fish);
    EXPECT_EQ(outcome, c.outcome) << c.needed;
    EXPECT_EQ(held, outcome != "broke") << c.needed;
    EXPECT_EQ(FishSounding(), outcome == "broke" ? std::vector<std::string>{"bounce"} : std::vector<std::string>{})
        << "the spear glances off audibly, " << c.needed;
    auto* health = fish.Part<game::FishHealth>();
    EXPECT_EQ(health->CurrentHealth(), outcome == "broke" ? 90 : 100) << "the Harpoon stat's damage, " << c.needed;
    // A duel stays open until its outcome is reported; a loss lets the spear return and leaves the
    // fish in the water.
    if (outcome == "duel") gun->FinishHardFish(false);
    StepSeconds(4.0);
    ASSERT_EQ(spear->CurrentState(), SpearState::Idle) << c.needed;
    EXPECT_EQ(static_cast<bool>(alive), outcome != "landed") << "a landed fish is delivered, " << c.needed;
    // A landed fish has already been destroyed, hence the check. Fish, sound source and bag
    // contents are removed so that they do not carry over into the next case.
    if (alive) engine::Destroy(alive->gameObject());
    engine::Destroy(fishSource->gameObject());
    bag->ClearInventory();
    StepFrames(1);
  }
}

TEST_F(HarpoonTest, TheDuelsOutcomeLandsTheFishOrLetsItGoAndTheSpearAlwaysComesHome) {
  enum class Meanwhile { Nothing, Gone, Killed };  // what befell the fish while the duel ran
  struct Case {
    const char* name;
    bool win;
    Meanwhile fish;
    bool inBag;
  };
  // The bag gains an entry just when the duel is won and the fish is still there and alive; a win
  // over a vanished or killed fish brings nothing.
  for (const Case c : {Case{"won", true, Meanwhile::Nothing, true}, Case{"lost", false, Meanwhile::Nothing, false},
                       Case{"fish gone, lost", false, Meanwhile::Gone, false},
                       Case{"fish gone, won", true, Meanwhile::Gone, false},
                       Case{"fish killed, won", true, Meanwhile::Killed, false}}) {
    SCOPED_TRACE(c.name);
    game::Fish& entry = Entry();
    // Lies between the borders 20 and 40, so HandleFish opens a duel.
    entry._fishInfo._neededForce = 30.0f;
    entry._fishInfo._loot = {&entry};
    entry._fishMovement._defaultSpeed = 0.0f;
    // Held through a Ref because the fish may be destroyed before the case ends, by the test
    // itself or by being delivered.
    engine::Ref<game::FishPresenter> fish(Spawn(entry, {6.0f, 0.5f}));
    spear->ChangeState(SpearState::Stuck);  // as the spear's hit does before handing the fish over
    ASSERT_TRUE(gun->HandleFish(*fish));
    if (c.fish == Meanwhile::Gone) {
      engine::Destroy(fish->gameObject());
      // Lets the destruction take effect, so the duel ends with the fish really gone.
      StepFrames(1);
    }
    if (c.fish == Meanwhile::Killed) fish->Part<game::FishHealth>()->TakeDamage(1000);
    gun->FinishHardFish(c.win);
    StepSeconds(4.0);
    EXPECT_EQ(spear->CurrentState(), SpearState::Idle);
    EXPECT_EQ(bag->Entries().size(), c.inBag ? 1u : 0u);
    // The gun has to let go of the fish whatever the outcome, or it would keep pointing at one
    // that may no longer exist.
    EXPECT_EQ(gun->FishToCatch(), nullptr);
    if (fish) engine::Destroy(fish->gameObject());
    bag->ClearInventory();
    StepFrames(1);
  }
}

TEST_F(HarpoonTest, ASpearInACarcassComesHomeEmptyForItsLootIsInTheWaterAlready) {
  game::Fish& entry = Entry();
  entry._fishInfo._neededForce = 5.0f;
  entry._fishInfo._loot = {&entry};
  entry._fishMovement._defaultSpeed = 0.0f;
  game::FishPresenter& fish = Spawn(entry, {6.0f, 0.5f});
  int released = 0;
  auto loot = game::FishPresenter::OnLootReleasedStatic.Subscribe(
      [&](const game::Ingredient&, int, engine::Vector2) { ++released; });
  int events = 0;
  auto came = gun->_fishEvents._onFishCame.Subscribe([&](const game::Fish&) { ++events; });
  fish.Part<game::FishHealth>()->TakeDamage(1000);
  spear->ChangeState(SpearState::Stuck);
  // A needed force of 5 would land a living fish, so the refusal comes from its being dead.
  EXPECT_FALSE(gun->HandleFish(fish));
  StepSeconds(4.0);
  EXPECT_EQ(spear->CurrentState(), SpearState::Idle);
  EXPECT_TRUE(bag->Entries().empty());
  EXPECT_EQ(released, 1) << "its one item, once";
  EXPECT_EQ(events, 0);
}

TEST_F(HarpoonTest, ALandedFishRidesTheSpearHomeAndItsLootGoesIntoTheBagWithTwoStars) {
  game::Fish& entry = Entry();
  entry._fishInfo._neededForce = 5.0f;
  entry._fishInfo._loot = {&entry};
  entry._fishMovement._defaultSpeed = 0.0f;
  // With no speed and no runaway distance, the fish neither drifts nor flees out of the line of
  // the shot.
  entry._fishMovement._runawayDistance = 0.0f;
  engine::Ref<game::FishPresenter> fish(Spawn(entry, {3.0f, 0.6f}));  // on screen: off-screen fish are frozen
  Shoot({1.0f, 0.0f});
  ASSERT_TRUE(rotator->AimToFish() == fish.Get());
  StepSeconds(3.0);
  // The whole log is compared, so a skipped, repeated or swapped state fails as well.
  EXPECT_EQ(states, (std::vector<SpearState>{SpearState::Fired, SpearState::Stuck, SpearState::Floating,
                                             SpearState::Returning, SpearState::Idle}));
  EXPECT_FALSE(fish);
  ASSERT_EQ(bag->Entries().size(), 1u);
  EXPECT_EQ(bag->Entries()[0].first, &entry);
  // The second member holds the stars: two for a fish landed by the spear, against one for loot
  // released by a dead fish in the water.
  EXPECT_EQ(bag->Entries()[0].second, 2);
}

TEST_F(HarpoonTest, ASpearThatHitsNothingDriftsAtTheEndOfItsReachThenReelsIn) {
  Shoot({1.0f, 0.0f});
  EXPECT_EQ(rotator->AimToFish(), nullptr);
  StepSeconds(0.5);
  EXPECT_EQ(spear->CurrentState(), SpearState::Fired);
  EXPECT_NEAR(spear->ShotDirection().x, 1.0f, 1e-3f) << "straight along the gun";
  // The cap of 300 frames ends the loop if the spear never leaves Fired; the assertion below then
  // reports it.
  for (int i = 0; i < 300 && spear->CurrentState() == SpearState::Fired; ++i) StepFrames(1);
  ASSERT_EQ(spear->CurrentState(), SpearState::Floating);
  EXPECT_GT(spear->transform().position().x, 39.0f);
  StepFrames(3);
  // The shot went to the right, so a negative x velocity leads back towards the gun.
  EXPECT_NEAR(spear->GetComponent<engine::Rigidbody2D>()->velocity().x, -20.0f, 0.5f) << "drifting back";
  StepSeconds(0.5);
  EXPECT_EQ(spear->CurrentState(), SpearState::Returning);
  StepSeconds(3.0);
  EXPECT_EQ(spear->CurrentState(), SpearState::Idle);
}

TEST_F(HarpoonTest, ASpearBouncesOffRockAndComesBack) {
  engine::GameObject& wall = engine::CreateGameObject("Wall");
  // A vertical edge at x = 5 that crosses the path of a level shot.
  wall.AddComponent<engine::EdgeCollider2D>().SetPoints({{5.0f, -5.0f}, {5.0f, 5.0f}});
  Shoot({1.0f, 0.0f});
  StepSeconds(0.5);
  // After the same 0.5 s a spear with nothing in its way is still Fired, so Floating here comes
  // from the wall.
  EXPECT_EQ(spear->CurrentState(), SpearState::Floating);
  EXPECT_LT(spear->transform().position().x, 5.0f);
  StepSeconds(2.0);
  EXPECT_EQ(spear->CurrentState(), SpearState::Idle);
  EXPECT_EQ(states.front(), SpearState::Fired);
  // Stuck would mean that the rock was treated like a fish.
  EXPECT_EQ(std::count(states.begin(), states.end(), SpearState::Stuck), 0);
}

TEST_F(HarpoonTest, FireIsIgnoredOutsideAimingAndWhileTheSpearIsOut) {
  gun->OnStateChange(game::PlayerMovement::State::Movement);
  gun->Fire();
  EXPECT_EQ(spear->CurrentState(), SpearState::Idle);
  gun->OnStateChange(game::PlayerMovement::State::Aiming);
  Shoot({1.0f, 0.0f});
  StepFrames(2);
  gun->Fire();
  // The single entry covers both refusals: neither the call outside Aiming nor the one during the
  // flight logged a state.
  EXPECT_EQ(states, (std::vector<SpearState>{SpearState::Fired}));
}

TEST_F(HarpoonTest, AimingAcrossTheTopSnapsToTheOtherSideAndStaysInTheCone) {
  rotator->OnJoystickMove({1.0f, 0.2f});
  StepFrames(1);
  rotator->OnJoystickMove({-1.0f, 0.2f});
  // Read without stepping a frame, so the snap has to happen inside OnJoystickMove and not as a
  // gradual turn.
  const engine::Vector3 up = rotator->transform().up();
  EXPECT_LT(up.x, -0.9f) << "snapped to the left";
  EXPECT_EQ(rotator->Side(), -1);
  rotator->OnJoystickMove({-0.01f, 1.0f});  // straight up is outside the cone: clamped to 45 degrees
  // An x of -0.01 still counts as left, so the limit is -45 and not 45.
  EXPECT_NEAR(rotator->RotationAngle(), -45.0f, 1e-3f);
}

}  // namespace
