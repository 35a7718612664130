/*
 * Checks how a Rigidbody2D turns forces, velocities, type changes and transform edits into motion.
 * The tests set a body up, advance fixed steps of 0.02 seconds and compare the result with
 * hand-computed values, so the step count times 0.02 gives the elapsed time. Body and transform
 * are two views of one pose: physics writes the transform while a body is simulated, and a
 * transform changed by the game is taken over by the body. Parenting, unsimulating and destroying
 * a body test the moments when that control changes hands.
 */
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;
using engine::Vector2;
using engine::Vector3;

class Rigidbody2DTest : public test::PhysicsTest {};

TEST_F(Rigidbody2DTest, ImpulseChangesVelocityByImpulseOverMass) {
  struct Case {
    bool autoMass;
    float mass;
    float expectedMass;
  };
  const Case cases[] = {
      {false, 2.0f, 2.0f},
      {false, 0.5f, 0.5f},
      {true, 0.0f, engine::Mathf::PI * 0.25f},  // circle of radius 0.5, density 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedMass);
    auto& o = Object("fish", {0, 0});
    auto& body = Body(o);
    Circle(o, 0.5f);
    body.SetUseAutoMass(c.autoMass);
    // The mass is set by hand only in the rows without auto mass. In the auto row the mass comes
    // from the circle, so that row's 0 is not used.
    if (!c.autoMass) body.SetMass(c.mass);
    EXPECT_NEAR(body.mass(), c.expectedMass, 1e-4f);
    body.SetVelocity({1, 0});
    body.AddForce({4, -2}, engine::ForceMode2D::Impulse);
    // An impulse acts at once, without a step. For mass 2 the velocity goes from (1, 0) to (3,
    // -1), and for mass 0.5 to (9, -4).
    EXPECT_NEAR(body.velocity().x, 1.0f + 4.0f / c.expectedMass, 1e-3f);
    EXPECT_NEAR(body.velocity().y, -2.0f / c.expectedMass, 1e-3f);
    engine::Destroy(o);
    // The step lets the destroyed body be freed before the next case puts another one in the same
    // place.
    Steps(1);
  }
}

TEST_F(Rigidbody2DTest, ForceOverOneStepChangesVelocityByForceTimesStepOverMass) {
  auto& o = Object("fish", {0, 0});
  auto& body = Body(o);
  Circle(o, 0.5f);
  body.SetMass(2.0f);
  // Without a mode the push is a force, which acts over the step: 10 * 0.02 / 2 = 0.1, where an
  // impulse would have added 5.
  body.AddForce({10, 0});
  Steps(1);
  EXPECT_NEAR(body.velocity().x, 10.0f * 0.02f / 2.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, DynamicToKinematicKeepsThePoseAndZeroesVelocity) {
  // Gravity is on so that a kinematic body which still fell would be noticed.
  engine::Physics2D::SetGravity({0, -9.81f});
  auto& player = Object("player", {1, 2});
  auto& body = Body(player);
  Circle(player, 0.5f);
  body.SetVelocity({3, 0});
  body.SetAngularVelocity(90);
  Steps(5);
  const Vector2 before = body.position();

  // The switch clears both the linear and the angular velocity, so a moving body stops dead where
  // it is.
  body.SetIsKinematic(true);
  EXPECT_TRUE(body.isKinematic());
  EXPECT_EQ(body.velocity(), Vector2::zero);
  EXPECT_EQ(body.angularVelocity(), 0.0f);
  Steps(10);
  EXPECT_EQ(body.position(), before) << "no gravity, no drift while kinematic";

  // A kinematic body still follows a velocity it is given: 1 unit per second for 10 steps is 0.2
  // units, with no fall.
  body.SetVelocity({1, 0});
  Steps(10);
  EXPECT_NEAR(body.position().x, before.x + 0.2f, 1e-4f);
  EXPECT_NEAR(body.position().y, before.y, 1e-6f);

  body.SetBodyType(RigidbodyType2D::Dynamic);
  Steps(10);
  // Ten steps of gravity add about -9.81 * 0.2 = -1.96, so the limit of -1 leaves a wide margin.
  EXPECT_LT(body.velocity().y, -1.0f) << "gravity again";
}

TEST_F(Rigidbody2DTest, KinematicBodyPushesDynamicBodiesWithoutSlowingDown) {
  auto& pusher = Object("pusher", {0, 0});
  auto& body = Body(pusher, RigidbodyType2D::Kinematic);
  Box(pusher, {1, 1});
  // The ball's left edge is at 0.7 and the pusher's right face at 0.5, so they meet after 0.2
  // units of travel.
  auto& ball = Object("ball", {1.2f, 0});
  auto& ballBody = Body(ball);
  Circle(ball, 0.5f);
  body.SetVelocity({2, 0});
  Steps(25);
  EXPECT_EQ(body.velocity(), Vector2(2, 0));
  EXPECT_NEAR(body.position().x, 1.0f, 1e-4f);
  // After 0.5 seconds the pusher's face is at 1.5, which puts a touching ball's centre near 2. The
  // limit of 1.9 allows for slight overlap.
  EXPECT_GT(ballBody.position().x, 1.9f);
}

TEST_F(Rigidbody2DTest, UnsimulatedBodyStaysPutAndRestartsFromItsTransform) {
  auto& o = Object("fish", {0, 0});
  auto& body = Body(o);
  Circle(o, 0.5f);
  body.SetVelocity({1, 0});
  Steps(10);
  const float x = o.transform().position().x;

  body.SetSimulated(false);
  Steps(10);
  // Compared exactly, because a body out of the simulation may not drift at all.
  EXPECT_EQ(o.transform().position().x, x);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({x, 0}), nullptr) << "out of the world";

  // Moved while unsimulated, so the body has to take its starting pose from the transform when it
  // returns.
  o.transform().SetPosition(Vector3(-5, 1, 0));
  body.SetSimulated(true);
  Steps(10);
  // The velocity from before the pause survives it: 10 steps at 1 unit per second add 0.2 to the
  // new start.
  EXPECT_NEAR(o.transform().position().x, -5.0f + 0.2f, 1e-4f);
  EXPECT_NEAR(o.transform().position().y, 1.0f, 1e-6f);
}

TEST_F(Rigidbody2DTest, ConstraintsFreezeTheirAxes) {
  struct Case {
    RigidbodyConstraints2D constraints;
    bool xMoves, yMoves, turns;
  };
  const Case cases[] = {
      {RigidbodyConstraints2D::None, true, true, true},
      {RigidbodyConstraints2D::FreezePositionX, false, true, true},
      {RigidbodyConstraints2D::FreezePositionY, true, false, true},
      {RigidbodyConstraints2D::FreezeRotation, true, true, false},
      {RigidbodyConstraints2D::FreezeAll, false, false, false},
  };
  engine::Physics2D::SetGravity({0, -9.81f});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.constraints));
    auto& o = Object("fish", {0, 0});
    auto& body = Body(o);
    Circle(o, 0.5f);
    body.SetConstraints(c.constraints);
    body.SetVelocity({1, 1});
    body.SetAngularVelocity(90);
    Steps(10);
    // Each body starts at exactly 0 with speed on both axes and a spin, so a frozen axis must stay
    // at exactly 0 and a free one must leave it.
    EXPECT_EQ(body.position().x != 0.0f, c.xMoves);
    EXPECT_EQ(body.position().y != 0.0f, c.yMoves);
    EXPECT_EQ(body.rotation() != 0.0f, c.turns);
    EXPECT_EQ(o.transform().position().x, body.position().x);
    EXPECT_EQ(o.transform().position().y, body.position().y);
    engine::Destroy(o);
    Steps(1);
  }
}

TEST_F(Rigidbody2DTest, TransformFollowsTheBodyAndTeleportsIt) {
  auto& o = Object("fish", {0, 0});
  o.transform().SetPosition(Vector3(0, 0, 3));
  auto& body = Body(o);
  Circle(o, 0.5f);
  // Drag would slow the spin and spoil the expected 45 degrees after 50 steps, which is one second
  // at 45 degrees per second.
  body.SetAngularDrag(0);
  body.SetVelocity({1, 0});
  body.SetAngularVelocity(45);
  Steps(50);
  EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-4f);
  EXPECT_EQ(o.transform().position().z, 3.0f) << "depth is the game's";
  EXPECT_NEAR(o.transform().eulerAngles().z, 45.0f, 1e-2f);
  EXPECT_NEAR(body.rotation(), 45.0f, 1e-3f);

  // The body picks up the new pose in the next step and then moves on from it, giving x = 10 +
  // 0.02 and an angle of 180 + 0.9 degrees.
  o.transform().SetPosition(Vector3(10, -4, 3));
  o.transform().SetEulerAngles(Vector3(0, 0, 180));
  Steps(1);
  EXPECT_NEAR(body.position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(body.position().y, -4.0f, 1e-5f);
  // The rotation may hold whole extra turns, so it is wrapped into 0 to 360 before the comparison.
  EXPECT_NEAR(engine::Mathf::Repeat(body.rotation(), 360.0f), 180.9f, 1e-2f);
  EXPECT_EQ(body.velocity(), Vector2(1, 0)) << "a teleport keeps the motion";
  EXPECT_EQ(engine::Physics2D::OverlapPoint({10, -4}), o.GetComponent<engine::Collider2D>());
}

TEST_F(Rigidbody2DTest, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
  auto& o = Object("sub", {0, 0});
  auto& body = Body(o, RigidbodyType2D::Kinematic);
  Box(o, {1, 1});
  // The target pose is reached during the next step. The velocity must read zero afterwards, or
  // the body would keep sliding past the target.
  body.MovePosition({1, 0.5f});
  body.MoveRotation(30);
  Steps(1);
  EXPECT_EQ(body.position(), Vector2(1, 0.5f));
  EXPECT_NEAR(body.rotation(), 30.0f, 1e-4f);
  EXPECT_EQ(body.velocity(), Vector2::zero);
  EXPECT_NEAR(o.transform().position().x, 1.0f, 1e-6f);
}

// The spear sticks in a swimming fish (unsimulated, parented), then is released.
TEST_F(Rigidbody2DTest, UnsimulatedBodyRidesItsParentAndFliesOffWhenReleased) {
  auto& fish = Object("fish", {0, 0});
  auto& fishBody = Body(fish);
  engine::CapsuleCollider2D& capsule = fish.AddComponent<engine::CapsuleCollider2D>();
  capsule.SetSize({0.8f, 0.6f});
  capsule.SetDirection(engine::CapsuleDirection2D::Horizontal);
  fishBody.SetVelocity({2, 0});

  auto& spear = Object("spear", {-3, 0});
  auto& spearBody = Body(spear);
  auto& tip = Box(spear, {0.1f, 1});
  spearBody.SetVelocity({0, 5});
  Steps(5);

  // The tip is switched off first so that it cannot push the fish once the spear sits at the
  // fish's centre.
  tip.SetEnabled(false);
  spear.transform().SetParent(&fish.transform());
  // Parenting alone would leave the spear at an offset from the fish; a local position of zero
  // puts it exactly on it.
  spear.transform().SetLocalPosition(Vector3::zero);
  spearBody.SetSimulated(false);
  spearBody.SetVelocity(Vector2::zero);
  spearBody.SetConstraints(RigidbodyConstraints2D::FreezeAll);
  Steps(25);
  // The fish has swum for 5 + 25 steps, or 0.6 seconds, at 2 units per second. That it reached the
  // full distance also shows the attached spear does not slow it.
  EXPECT_NEAR(fish.transform().position().x, 2.0f * 0.6f, 1e-4f);
  EXPECT_EQ(spear.transform().position().x, fish.transform().position().x);
  EXPECT_EQ(spear.transform().localPosition(), Vector3::zero);

  spear.transform().SetParent(nullptr);
  // FreezeAll has to be lifted before the spear can move again; rotation stays frozen so that it
  // flies straight.
  spearBody.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  spearBody.SetSimulated(true);
  // Replaces the zero velocity given when the spear was attached: 10 steps at -1 lower it by 0.2.
  spearBody.SetVelocity({0, -1});
  const Vector3 released = spear.transform().position();
  Steps(10);
  EXPECT_NEAR(spear.transform().position().x, released.x, 1e-5f) << "the fish no longer carries it";
  EXPECT_NEAR(spear.transform().position().y, released.y - 0.2f, 1e-4f);
  EXPECT_NEAR(fish.transform().position().x, 2.0f * 0.8f, 1e-4f);
}

TEST_F(Rigidbody2DTest, SimulatedChildBodyMovesByPhysicsUnlessGameCodePlacesIt) {
  auto& player = Object("player", {0, 0});
  auto& playerBody = Body(player);
  Circle(player, 0.5f);
  auto& spear = Object("spear", {0, 0}, &player.transform());
  spear.transform().SetLocalPosition(Vector3(1, 0, 0));
  Body(spear);
  playerBody.SetVelocity({1, 0});

  Steps(10);
  // The player has moved 0.2 by now, and the spear must still be at its own world position of 1.
  EXPECT_NEAR(spear.transform().position().x, 1.0f, 1e-4f) << "a simulated body is not dragged by its parent";

  // Game code puts the child back in place before each step, and the body must follow that
  // placement.
  for (int i = 0; i < 10; ++i) {
    spear.transform().SetLocalPosition(Vector3(1, 0, 0));
    Steps(1);
  }
  // The player moves another 0.02 in the step after the placement, so the spear trails by about
  // that much and the tolerance is 0.03.
  EXPECT_NEAR(spear.GetComponent<engine::Rigidbody2D>()->position().x, player.transform().position().x + 1.0f, 0.03f);
}

TEST_F(Rigidbody2DTest, CollidersAttachToTheNearestBodyWheneverItAppearsOrGoes) {
  auto& crate = Object("crate", {0, 0});
  auto& box = Box(crate, {1, 1});
  EXPECT_EQ(box.attachedRigidbody(), nullptr);

  auto& body = Body(crate);
  // No step is needed here: adding a body to the object attaches its existing collider at once.
  EXPECT_EQ(box.attachedRigidbody(), &body);
  EXPECT_EQ(body.attachedColliders().size(), 1u);

  auto& boat = Object("boat", {5, 0});
  auto& boatBody = Body(boat, RigidbodyType2D::Kinematic);
  auto& buoy = Object("buoy", {0, 3});
  auto& ring = Circle(buoy, 0.5f);
  // The buoy has no body of its own, so its collider must find the one on its new parent; the
  // check comes after a step.
  buoy.transform().SetParent(&boat.transform());
  Steps(1);
  EXPECT_EQ(ring.attachedRigidbody(), &boatBody) << "re-parented under a body";

  boatBody.SetVelocity({1, 0});
  Steps(10);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0.2f, 3}), &ring) << "the ring moves with the boat";

  // Destroys the body component only. The crate and its box remain, and the box becomes a static
  // collider without a body.
  engine::Destroy(body);
  Steps(1);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}), &box) << "static where it stood";
}

}  // namespace
