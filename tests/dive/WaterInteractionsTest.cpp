/*
 * Checks how the diver picks, uses and leaves objects in the water. Entering a trigger makes its
 * object the current one, and Interact acts on that object: a plain one at once, an air barrel
 * after a hold that pins the body. The hold can finish, be cancelled by a second press, or be cut
 * short when the barrel goes away, and each way must free the player again. Frames are stepped
 * after each move because triggers are noticed by the physics, not by setting a position.
 */
#include "dive/AirBarrel.h"
#include "dive/DiveFixture.h"
#include "dive/KnifeButton.h"
#include "dive/WaterInteractable.h"
#include "engine/physics/CircleCollider2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A plain usable object that counts its uses.
class Marker : public game::WaterInteractable {
 public:
  bool Interactable() const override { return true; }
  int uses = 0;

 protected:
  void InteractAction() override { ++uses; }
};

class WaterInteractionsTest : public test::DiveTest {
 protected:
  void SetUp() override {
    MakeEquipment(1);
    MakePlayer({0.0f, -2.0f});
    StepFrames(1);
  }
  template <class T>
  T& MakeUsable(const char* name, engine::Vector2 position, float radius = 1.0f) {
    engine::GameObject& object = engine::CreateGameObject(name);
    object.transform().SetPosition({position.x, position.y, 0.0f});
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(radius);
    trigger.SetIsTrigger(true);
    return object.AddComponent<T>();
  }
};

TEST_F(WaterInteractionsTest, TheLaterEnteredObjectIsCurrentAndLeavingItRestoresTheEarlierOne) {
  // The triggers span x from -1.5 to 1.5 and from 1.5 to 4.5, so the diver starts in the first
  // alone and touches both at 1.5.
  auto& first = MakeUsable<Marker>("First", {0.0f, -2.0f}, 1.5f);
  auto& second = MakeUsable<Marker>("Second", {3.0f, -2.0f}, 1.5f);
  std::vector<std::pair<const char*, bool>> notices;
  auto a = first._onCanInteract.Subscribe([&](bool on) { notices.emplace_back("first", on); });
  auto b = second._onCanInteract.Subscribe([&](bool on) { notices.emplace_back("second", on); });
  StepFrames(2);
  EXPECT_EQ(interactions->Interactable(), &first);
  body->SetPosition({1.5f, -2.0f});  // inside both triggers
  StepFrames(2);
  EXPECT_EQ(interactions->Interactable(), &second);
  body->SetPosition({-0.5f, -2.0f});  // only the first again
  StepFrames(2);
  EXPECT_EQ(interactions->Interactable(), &first);
  const std::vector<std::pair<const char*, bool>> expected{
      {"first", true}, {"first", false}, {"second", true}, {"second", false}};
  // The first object is told when it loses its place to the second, but gets no new notice when it
  // becomes current again.
  EXPECT_EQ(notices, expected);
  EXPECT_TRUE(interactions->Interact(false));
  EXPECT_EQ(first.uses, 1);
}

TEST_F(WaterInteractionsTest, WithNothingCurrentTheUseButtonSwingsOnlyAsAKnifeButtonWithAKnifeOwned) {
  int swings = 0;
  // A counter stands in for the knife swing, so the button can be tested without a blade.
  interactions->_knife = [&] { ++swings; };
  engine::GameObject& object = engine::CreateGameObject("UseButton");
  auto& button = object.AddComponent<game::KnifeButton>();
  button._interactions = interactions;
  const struct {
    bool knifeButton;
    int knifeLevel;
    int swings;
  } cases[] = {{false, 1, 0}, {true, 1, 1}, {true, 0, 0}};
  // Each case changes one condition: knife level 1 is not enough without the knife button, and the
  // knife button is not enough at level 0.
  for (const auto& c : cases) {
    swings = 0;
    game::PlayerEquipment::SetLevel(game::EquipmentType::Knife, c.knifeLevel);
    button._knifeButton = c.knifeButton;
    button.Invoke();
    EXPECT_EQ(swings, c.swings) << c.knifeButton << " level " << c.knifeLevel;
  }
}

class AirBarrelTest : public WaterInteractionsTest {
 protected:
  void SetUp() override {
    WaterInteractionsTest::SetUp();
    barrel = &MakeUsable<game::AirBarrel>("Barrel", {0.0f, -2.0f});
    // The barrel lies on the diver, and these frames let the trigger make it current before a test
    // interacts with it.
    StepFrames(2);
    // The tank starts at 80 %, so that a refill shows and a full one has to be capped.
    tank->SetHydrogenAmount(0.8f * kTank);
  }
  game::AirBarrel* barrel = nullptr;
};

TEST_F(AirBarrelTest, AFinishedHoldRefillsUpToTheTankSizeAndTheBarrelGoes) {
  // Breathing is switched off so that the barrel alone can change the amount.
  tank->_usageAmount = 0.0f;
  std::vector<bool> free;
  auto subscription = interactions->_onWaitingChange.Subscribe([&](bool f) { free.push_back(f); });
  EXPECT_TRUE(interactions->Interact(true));
  EXPECT_TRUE(interactions->Waiting());
  EXPECT_TRUE(body->isKinematic());
  // The hold ends between 2.4 s and 2.6 s; nothing is given in part before that.
  StepSeconds(2.4);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 0.8f * kTank);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), kTank);  // 80 % + 50 % stops at 100 %
  EXPECT_FALSE(interactions->Waiting());
  EXPECT_FALSE(body->isKinematic());
  // The event passes whether the player is free: false when the hold starts, true when it ends.
  EXPECT_EQ(free, (std::vector<bool>{false, true}));
  // The reference does not keep the barrel alive; it turns empty once the barrel is destroyed.
  engine::Ref<game::AirBarrel> gone = barrel;
  StepSeconds(1.0);
  EXPECT_FALSE(gone);
  EXPECT_EQ(interactions->Interactable(), nullptr);
}

TEST_F(AirBarrelTest, DuringTheHoldTheDiverLeansTowardsTheBarrelTwentyDegreesNearerUprightAndTheHintHides) {
  engine::GameObject& hint = engine::CreateGameObject("Hint");
  interactions->_hint = &hint;
  StepFrames(1);
  EXPECT_TRUE(hint.activeSelf());
  // The barrel lies straight right of the diver: 90 degrees from up, so the lean is 70
  // (with the pull back to the rest pose, which also runs while still, switched off).
  movement->_defaultRotationSpeed = 0.0f;
  // One unit to the left is still at the edge of the barrel's trigger of radius 1, so the barrel
  // remains usable.
  body->SetPosition({-1.0f, -2.0f});
  StepFrames(1);
  interactions->Interact(true);
  StepSeconds(1.5);
  EXPECT_FALSE(hint.activeSelf());
  const engine::Vector3 up = movement->transform().up();
  // The signed angle is negative clockwise, so -70 is a lean to the right, towards the barrel.
  EXPECT_NEAR(engine::Vector2::SignedAngle({0.0f, 1.0f}, {up.x, up.y}), -70.0f, 1.0f);
  EXPECT_EQ(movement->Side, game::PlayerMovement::FacingSide::Right);
}

TEST_F(AirBarrelTest, PressingAgainDuringTheHoldCancelsItAndFreesThePlayer) {
  tank->_usageAmount = 0.0f;
  int cancelled = 0;
  auto subscription = barrel->_events._onInteractionCanceled.Subscribe([&] { ++cancelled; });
  interactions->Interact(true);
  StepSeconds(1.0);
  // The same call that started the hold now ends it, and returns false because nothing was begun.
  EXPECT_FALSE(interactions->Interact(true));
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(interactions->Waiting());
  EXPECT_FALSE(body->isKinematic());
  // This is longer than a whole hold, so a wait that was still running would have added air by
  // now.
  StepSeconds(3.0);
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 0.8f * kTank);
  EXPECT_TRUE(barrel->Interactable());
}

TEST_F(AirBarrelTest, ABarrelSwitchedOffOrGoneDuringTheHoldCancelsItAndFreesThePlayer) {
  // It lies in the same place as the fixture's barrel but is entered later, which makes it the
  // current one.
  game::AirBarrel& later = MakeUsable<game::AirBarrel>("Later", {0.0f, -2.0f});
  StepFrames(2);
  struct Case {
    game::AirBarrel* used;
    bool destroyed;
    game::WaterInteractable* currentAfter;
  };
  // The later barrel is switched off (the earlier one is current again), then the earlier one goes.
  for (const Case c : {Case{&later, false, barrel}, Case{barrel, true, nullptr}}) {
    int cancelled = 0;
    auto subscription = c.used->_events._onInteractionCanceled.Subscribe([&] { ++cancelled; });
    ASSERT_EQ(interactions->Interactable(), c.used);
    ASSERT_TRUE(interactions->Interact(true));
    ASSERT_TRUE(interactions->Waiting());
    if (c.destroyed) {
      engine::Destroy(c.used->gameObject());
    } else {
      c.used->gameObject().SetActive(false);
    }
    // The cancelling is checked after a frame, not straight after the barrel is switched off or
    // destroyed.
    StepFrames(1);
    EXPECT_FALSE(interactions->Waiting()) << c.destroyed;
    EXPECT_FALSE(body->isKinematic()) << c.destroyed;
    EXPECT_EQ(cancelled, 1) << c.destroyed;
    EXPECT_EQ(interactions->Interactable(), c.currentAfter) << c.destroyed << ": it is no longer current";
  }
}

TEST_F(AirBarrelTest, ABarrelThatStopsBeingUsableDuringTheHoldCompletesTheWaitButGivesNothing) {
  tank->_usageAmount = 0.0f;
  interactions->Interact(true);
  // Usability is withdrawn after the hold has begun, so the start succeeds and the check at its
  // end is what withholds the air.
  barrel->_interactable = false;
  StepSeconds(3.0);
  EXPECT_FALSE(interactions->Waiting());
  EXPECT_FLOAT_EQ(tank->HydrogenAmount(), 0.8f * kTank);
}

}  // namespace
