/*
 * Checks when trigger and collision callbacks are delivered, to whom, and with what data. Each
 * test lays out objects with the fixture's helpers, attaches recorders, advances fixed steps and
 * compares the shared list of recorded lines. New overlaps are reported by a step, so a Steps call
 * comes before an expected enter; switching a collider off or turning it into a trigger reports
 * the exit at once. Objects are destroyed in the middle of a step or frame in some tests, which
 * then check that the survivors still get matching enters and exits.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContactsTest : public test::PhysicsTest {};

// A fish inside a trigger zone, then one way of ending the overlap.
struct EndCase {
  const char* name;
  // Ends the overlap by changing either object; the test runs one step afterwards, so both
  // immediate and step-driven exits are accepted.
  std::function<void(engine::GameObject& fish, engine::GameObject& zone)> end;
  bool fishHearsExit;  // false when the fish's own object is gone or inactive
};

TEST_F(ContactsTest, TriggerEnterThenExitForEveryWayOfLeaving) {
  const EndCase cases[] = {
      {"leaving", [](engine::GameObject& fish, engine::GameObject&) { fish.transform().SetPosition(Vector3(5, 0, 0)); }, true},
      {"disabling the fish collider",
       [](engine::GameObject& fish, engine::GameObject&) { fish.GetComponent<engine::Collider2D>()->SetEnabled(false); }, true},
      {"disabling the zone collider",
       [](engine::GameObject&, engine::GameObject& zone) { zone.GetComponent<engine::Collider2D>()->SetEnabled(false); }, true},
      {"destroying the fish", [](engine::GameObject& fish, engine::GameObject&) { engine::Destroy(fish); }, false},
      {"deactivating the fish", [](engine::GameObject& fish, engine::GameObject&) { fish.SetActive(false); }, false},
      {"unsimulating the fish",
       [](engine::GameObject& fish, engine::GameObject&) { fish.GetComponent<engine::Rigidbody2D>()->SetSimulated(false); }, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture and outlives one pass of the loop, so lines from the
    // previous case must go before this one is compared.
    contacts.clear();
    auto& zone = Object("zone", {0, 0});
    Box(zone, {2, 2}, true);
    Record(zone);
    auto& fish = Object("fish", {0.5f, 0});
    Body(fish);
    Circle(fish, 0.25f);
    Record(fish);
    // The Ref tests false once its object is destroyed. The cleanup below needs that, because one
    // case has already destroyed the fish and the plain reference would dangle.
    const engine::Ref<engine::GameObject> fishRef(fish);
    Steps(1);
    EXPECT_THAT(Of("zone"), ElementsAre("TriggerEnter fish"));
    EXPECT_THAT(Of("fish"), ElementsAre("TriggerEnter zone"));

    c.end(fish, zone);
    Steps(1);
    EXPECT_THAT(Of("zone"), ElementsAre("TriggerEnter fish", "TriggerExit fish"));
    if (c.fishHearsExit) {
      EXPECT_THAT(Of("fish"), ElementsAre("TriggerEnter zone", "TriggerExit zone"));
    }
    // Two further steps catch a contact that is reported twice; the zone must still have just its
    // one enter and one exit.
    Steps(2);
    EXPECT_EQ(Of("zone").size(), 2u) << "no second enter or exit";

    engine::Destroy(zone);
    if (fishRef) engine::Destroy(*fishRef);
    // Lets the destroyed pair be freed before the next case creates objects with the same names in
    // the same place.
    Steps(1);
  }
}

TEST_F(ContactsTest, ExitArrivesAtOnceWhenAColliderIsSwitchedOffAndEnterAgainWhenBack) {
  auto& zone = Object("zone", {0, 0});
  Box(zone, {2, 2}, true);
  Record(zone);
  auto& fish = Object("fish", {0, 0});
  Body(fish);
  auto& collider = Circle(fish, 0.25f);
  Steps(1);

  // No step runs between this call and the check, so the exit has to be delivered from inside
  // SetEnabled. Switching back on differs: the enter is expected after the next step.
  collider.SetEnabled(false);
  EXPECT_THAT(Of("zone"), ElementsAre("TriggerEnter fish", "TriggerExit fish")) << "without waiting for a step";
  collider.SetEnabled(true);
  Steps(1);
  EXPECT_THAT(Of("zone"), ElementsAre("TriggerEnter fish", "TriggerExit fish", "TriggerEnter fish"));
}

TEST_F(ContactsTest, CollisionEnterCarriesContactPointNormalAndRelativeVelocity) {
  auto& wall = Object("wall", {0, 0});
  Box(wall, {1, 10});
  auto& wallLog = Record(wall);
  auto& ball = Object("ball", {-2, 0});
  auto& body = Body(ball);
  Circle(ball, 0.5f);
  auto& ballLog = Record(ball);
  // The ball's right edge starts at -1.5 and the wall's left face is at -0.5, so at 5 units per
  // second the gap of 1 closes in 0.2 seconds, or 10 steps. The 30 steps below leave room for the
  // hit.
  body.SetVelocity({5, 0});

  Steps(30);
  ASSERT_THAT(Of("ball"), ElementsAre("CollisionEnter wall"));
  ASSERT_EQ(ballLog.collisions.size(), 1u);
  const engine::Collision2D& hit = ballLog.collisions[0];
  // Seen from the receiver, collider is the other object's and otherCollider is its own. The same
  // holds for the rigidbodies, and the wall's is null because it was given no body.
  EXPECT_EQ(hit.collider, wall.GetComponent<engine::Collider2D>());
  EXPECT_EQ(hit.otherCollider, ball.GetComponent<engine::Collider2D>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_EQ(hit.otherRigidbody, &body);
  ASSERT_GE(hit.contactCount, 1);
  // The wall is 1 wide and centred on 0, so the face that is hit lies at x = -0.5.
  EXPECT_NEAR(hit.GetContact(0).point.x, -0.5f, 0.05f);
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
  EXPECT_NEAR(hit.GetContact(0).normal.x, -1.0f, 1e-4f) << "pushes the ball back";
  // The relative velocity is the other object's minus the receiver's: 0 - 5 = -5 for the ball, and
  // 5 - 0 = 5 for the wall below.
  EXPECT_NEAR(hit.relativeVelocity.x, -5.0f, 1e-3f) << "the wall as seen from the ball";

  // The wall receives the same hit mirrored, with normal and relative velocity of opposite sign.
  ASSERT_EQ(wallLog.collisions.size(), 1u);
  EXPECT_NEAR(wallLog.collisions[0].GetContact(0).normal.x, 1.0f, 1e-4f);
  EXPECT_NEAR(wallLog.collisions[0].relativeVelocity.x, 5.0f, 1e-3f);
  EXPECT_EQ(wallLog.collisions[0].gameObject, &ball);
}

TEST_F(ContactsTest, ChildColliderCallbacksReachTheChildAndTheBodyOwner) {
  auto& player = Object("player", {0, 0});
  Body(player);
  Record(player);
  auto& knife = Object("knife", {1, 0}, &player.transform());
  // The player has a body but no collider, so the knife's collider attaches to the player's body.
  // That is why a contact of the knife is also reported to the player.
  Circle(knife, 0.3f, true);
  Record(knife);
  // The centres are 0.2 apart and the radii add up to 0.6, so knife and rock overlap from the
  // start.
  auto& rock = Object("rock", {1.2f, 0});
  Circle(rock, 0.3f);
  Record(rock);

  Steps(1);
  EXPECT_EQ(knife.GetComponent<engine::Collider2D>()->attachedRigidbody(), player.GetComponent<engine::Rigidbody2D>());
  EXPECT_THAT(Of("knife"), ElementsAre("TriggerEnter rock"));
  EXPECT_THAT(Of("player"), ElementsAre("TriggerEnter rock"));
  // The rock hears of one contact, named after the object that holds the collider and not after
  // the body's owner.
  EXPECT_THAT(Of("rock"), ElementsAre("TriggerEnter knife"));
}

class DestroyOnEnter final : public engine::Behaviour {
 public:
  // Destroys the other object while the step's callbacks are still being delivered, so receivers
  // later in the same step meet a destroyed fish.
  void OnTriggerEnter2D(engine::Collider2D* other) override { engine::Destroy(other->gameObject()); }
};

TEST_F(ContactsTest, ObjectsDestroyedInACallbackAreSafeForTheRestOfTheStep) {
  auto& net = Object("net", {0, 0});
  Box(net, {4, 4}, true);
  net.AddComponent<DestroyOnEnter>();
  Record(net);
  auto& light = Object("light", {0, 0});
  Box(light, {4, 4}, true);
  Record(light);
  std::vector<engine::Ref<engine::GameObject>> fish;
  for (int i = 0; i < 4; ++i) {
    // The fish stand at x = -1, -0.4, 0.2 and 0.8, all inside both boxes, which reach from -2 to
    // 2. With radius 0.2 and spacing 0.6 they do not touch each other. They share one name, so
    // Of("fish") pools their lines.
    auto& f = Object("fish", {-1.0f + 0.6f * static_cast<float>(i), 0});
    Body(f);
    Circle(f, 0.2f);
    Record(f);
    fish.emplace_back(f);
  }
  Steps(1);
  for (const auto& f : fish) EXPECT_FALSE(f) << "the net destroyed every fish it met";
  // Enters for all four in the step (the later ones for fish already destroyed),
  // then the exits when the fish are freed at the end of the frame.
  std::vector<std::string> all(4, "TriggerEnter fish");
  all.insert(all.end(), 4, "TriggerExit fish");
  EXPECT_EQ(Of("light"), all);
  // An upper bound is used because a fish may or may not hear the light before the net destroys
  // it.
  EXPECT_LE(Of("fish").size(), 4u) << "a fish hears nothing once destroyed";
  EXPECT_EQ(Of("net"), all);
}

TEST_F(ContactsTest, AnObjectDestroyedBeforeTheStepTouchesNothingInIt) {
  // The harpoon kills the fish in FixedUpdate; the fish's body is still in the world
  // for the rest of the frame and swims into the net in a later step of it.
  struct Harpoon : engine::Behaviour {
    engine::Ref<engine::GameObject> fish;
    void FixedUpdate() override {
      // FixedUpdate runs several times in the long frame below, and the guard keeps a Ref that has
      // become empty from being dereferenced.
      if (fish) engine::Destroy(*fish);
    }
  };
  auto& net = Object("net", {0, 0});
  Box(net, {2, 2}, true);
  Record(net);
  // The fish's left edge starts at 1.35 and the net's right edge is at 1. The first step brings
  // the edge to 1.15, still clear, so nothing has been recorded when the harpoon is added.
  auto& fish = Object("fish", {1.6f, 0});
  Body(fish).SetVelocity({-10, 0});  // 0.2 per step
  Circle(fish, 0.25f);
  Record(fish);
  Steps(1);
  Object("harpoon", {9, 9}).AddComponent<Harpoon>().fish = fish;
  // One frame lasting three fixed steps is needed, as opposed to three frames: the destroyed fish
  // is freed at the end of the frame, so its body stays in the world for the remaining steps.
  StepFrames(1, 3 * kStep);  // the fish dies in the first step and meets the net in a later one
  Steps(1);
  EXPECT_TRUE(contacts.empty()) << "neither an enter nor the exit when the fish is freed";
}

TEST_F(ContactsTest, ResizingAColliderWhileTouchingKeepsTheContact) {
  auto& zone = Object("zone", {0, 0});
  auto& box = Box(zone, {2, 2}, true);
  Record(zone);
  auto& fish = Object("fish", {0.5f, 0});
  Body(fish);
  auto& circle = Circle(fish, 0.25f);
  Steps(1);

  // The shapes change but still overlap after each of these calls, so the steps below must report
  // neither an exit nor a second enter.
  box.SetSize({4, 4});
  circle.SetRadius(0.5f);
  box.SetOffset({0.1f, 0});
  Steps(2);
  EXPECT_THAT(Of("zone"), ElementsAre("TriggerEnter fish"));
  EXPECT_TRUE(box.IsTouching(circle));

  // The box now spans -3.1 to -2.9, far from the fish at 0.5 with radius 0.5.
  box.SetSize({0.2f, 0.2f});
  box.SetOffset({-3, 0});
  Steps(1);
  EXPECT_THAT(Of("zone"), ElementsAre("TriggerEnter fish", "TriggerExit fish")) << "a shrink that separates ends it";
  EXPECT_FALSE(box.IsTouching(circle));
}

TEST_F(ContactsTest, ADeadFishTurnsItsColliderIntoATrigger) {
  auto& player = Object("player", {0, 0});
  Body(player);
  Circle(player, 0.5f);
  Record(player);
  // The distance 0.95 is just under the two radii's sum of 1, so the solid circles touch in the
  // first step.
  auto& fish = Object("fish", {0.95f, 0});
  Body(fish);
  auto& collider = Circle(fish, 0.5f);
  Steps(1);
  EXPECT_THAT(Of("player"), ElementsAre("CollisionEnter fish"));

  // The solid contact may push the two apart, and the larger radius keeps them overlapping so that
  // the trigger has something to report.
  collider.SetRadius(1.0f);
  collider.SetIsTrigger(true);
  EXPECT_THAT(Of("player"), ElementsAre("CollisionEnter fish", "CollisionExit fish"));
  Steps(1);
  EXPECT_THAT(Of("player"), ElementsAre("CollisionEnter fish", "CollisionExit fish", "TriggerEnter fish"));
}

TEST_F(ContactsTest, LayerMatrixDecidesWhichTriggersPairAndLayerChangesRefilter) {
  constexpr int kZones = 8;
  constexpr int kFish = 9;
  constexpr int kPlayer = 10;
  engine::Physics2D::IgnoreLayerCollision(kZones, kFish);
  // The pair is set in one order and read in the other, so the matrix must be symmetric.
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(kFish, kZones));
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(kZones, kPlayer));

  auto& zone = Object("zone", {0, 0});
  zone.SetLayer(kZones);
  Box(zone, {2, 2}, true);
  Record(zone);
  auto& swimmer = Object("swimmer", {0, 0});
  swimmer.SetLayer(kFish);
  Body(swimmer);
  Circle(swimmer, 0.25f);
  Steps(2);
  EXPECT_THAT(Of("zone"), IsEmpty());

  swimmer.SetLayer(kPlayer);
  Steps(1);
  EXPECT_THAT(Of("zone"), ElementsAre("TriggerEnter swimmer"));
  // Nobody moves here. Going back to an ignored layer must itself end the existing overlap.
  swimmer.SetLayer(kFish);
  Steps(1);
  EXPECT_THAT(Of("zone"), ElementsAre("TriggerEnter swimmer", "TriggerExit swimmer"));

  // Lifting the rule must make the standing overlap pair again, though neither object moved or
  // changed layer.
  engine::Physics2D::IgnoreLayerCollision(kZones, kFish, false);
  Steps(1);
  EXPECT_THAT(Of("zone"), ElementsAre("TriggerEnter swimmer", "TriggerExit swimmer", "TriggerEnter swimmer"));
}

TEST_F(ContactsTest, AKinematicPlayerStaysInAStaticTriggerAndPassesThroughWalls) {
  auto& crate = Object("crate", {0, 0});
  Box(crate, {2, 2}, true);
  Record(crate);
  auto& wall = Object("wall", {3, 0});
  Box(wall, {1, 4});
  Record(wall);
  auto& player = Object("player", {0, 0});
  auto& body = Body(player);
  Circle(player, 0.25f);
  Steps(1);

  // The type changes while the player is already inside the static trigger, and the change must
  // cause neither an exit nor a repeated enter.
  body.SetBodyType(engine::RigidbodyType2D::Kinematic);
  Steps(3);
  EXPECT_THAT(Of("crate"), ElementsAre("TriggerEnter player")) << "holding still inside a trigger is not leaving it";

  // 10 units per second over 30 steps of 0.02 carry the player about 6 units, right through the
  // wall that spans 2.5 to 3.5.
  body.SetVelocity({10, 0});
  Steps(30);
  EXPECT_THAT(Of("wall"), IsEmpty());
  EXPECT_GT(player.transform().position().x, 4.0f);
}

}  // namespace
