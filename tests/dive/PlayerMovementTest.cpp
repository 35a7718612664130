/*
 * Checks how stick input turns into swimming, turning, aiming and recoil. Move sets the body's
 * velocity from the angle between the input and the body's up axis, OnJoysticMove also turns the
 * body over several frames, and spear state changes lock and release both. The fixture sets a 60
 * degree threshold and two straight-line curves, so each expected speed can be worked out by hand.
 */
#include "dive/PlayerMovement.h"
#include "engine/math/AnimationCurve.h"
#include "dive/DiveFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::PlayerMovement;

class PlayerMovementTest : public test::DiveTest {
 protected:
  void SetUp() override {
    MakeEquipment();
    MakePlayer();
    movement->_angleTreshold = 60.0f;
    // The input is alignment, 1 when the stick points along the body's up axis and 0 at the
    // threshold. At 30 of 60 degrees it is 0.5, which gives 1 + 4 x 0.5 = 3.
    movement->_movementSpeed = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 5.0f);
    movement->_weightMultiplier = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
    StepFrames(1);
  }
  // Unit vector at an angle measured clockwise from up: 0 gives (0, 1) and 90 gives (1, 0).
  static engine::Vector2 At(float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return {std::sin(radians), std::cos(radians)};
  }
};

TEST_F(PlayerMovementTest, SpeedFollowsTheAlignmentCurveUpToTheThresholdAndDriftsBeyondIt) {
  struct Case {
    float degrees;  // input angle from the body's up axis
    bool turbo;
    float weight;
    float speed;  // -1: velocity left as it was
  };
  const Case cases[] = {
      {0.0f, false, 0.0f, 5.0f},   {30.0f, false, 0.0f, 3.0f},  {60.0f, false, 0.0f, 1.0f},
      {61.0f, false, 0.0f, -1.0f}, {180.0f, false, 0.0f, -1.0f}, {0.0f, true, 0.0f, 8.0f},
      {0.0f, true, 1.0f, 4.0f},  // turbo at the weight limit: curve(1) x 1.6 x weight(1.0)
  };
  for (const Case& c : cases) {
    // A velocity that no curve yields, so finding it unchanged proves that Move wrote nothing
    // beyond the threshold.
    const engine::Vector2 drift{0.25f, -0.5f};
    body->SetVelocity(drift);
    movement->_weightFraction = [&c] { return c.weight; };
    c.turbo ? movement->SwitchTurboOn() : movement->SwitchTurboOff();
    movement->Move(At(c.degrees) * 37.0f);  // the stick's length never scales the speed
    const engine::Vector2 velocity = body->velocity();
    if (c.speed < 0.0f) {
      EXPECT_EQ(velocity, drift) << c.degrees;
    } else {
      EXPECT_NEAR(velocity.magnitude(), c.speed, 1e-4f) << c.degrees << " turbo " << c.turbo << " weight " << c.weight;
      EXPECT_NEAR(engine::Vector2::Angle(velocity, At(c.degrees)), 0.0f, 0.01f) << c.degrees;
    }
  }
}

TEST_F(PlayerMovementTest, InputOppositeToTheFacingOnlyTurnsUntilWithinTheThreshold) {
  movement->_rotationSpeed = 3.0f;
  int framesBeforeMoving = 0;
  // The body must first turn from about 177 degrees off to within 60. The cap of 600 frames ends
  // the loop if it never does, and the check below then fails.
  while (body->velocity().magnitude() < 0.01f && framesBeforeMoving < 600) {
    movement->OnJoysticMove({0.05f, -1.0f});
    StepFrames(1);
    ++framesBeforeMoving;
  }
  EXPECT_GT(framesBeforeMoving, 1);
  EXPECT_LT(framesBeforeMoving, 600);
  for (int i = 0; i < 600; ++i) {
    movement->OnJoysticMove({0.05f, -1.0f});
    StepFrames(1);
  }
  EXPECT_NEAR(body->velocity().magnitude(), 5.0f, 0.01f);
}

TEST_F(PlayerMovementTest, FacingSideFollowsTheSignOfTheStickX) {
  const std::pair<engine::Vector2, PlayerMovement::FacingSide> cases[] = {
      {{1.0f, 0.0f}, PlayerMovement::FacingSide::Right},
      {{-0.2f, 1.0f}, PlayerMovement::FacingSide::Left},
      {{0.0f, 1.0f}, PlayerMovement::FacingSide::Left},
      {{0.3f, -1.0f}, PlayerMovement::FacingSide::Right},
  };
  for (const auto& [stick, side] : cases) {
    movement->RotateTowards(stick);
    EXPECT_EQ(movement->Side, side) << stick.x;
  }
  movement->CanRotate = false;
  movement->RotateTowards({-1.0f, 0.0f});
  // The last case left the side at Right, and with rotation locked a left stick can't change it.
  EXPECT_EQ(movement->Side, PlayerMovement::FacingSide::Right);
}

TEST_F(PlayerMovementTest, FiringEndsAimingLocksSwimmingAndKicksBackAgainstTheLastStickSide) {
  std::vector<PlayerMovement::State> states;
  auto subscription = movement->_movementEvents._onStateChange.Subscribe([&](auto s) { states.push_back(s); });
  for (const float stickX : {-1.0f, 1.0f}) {
    body->SetRotation(0.0f);
    movement->ToggleState();
    movement->OnJoysticMove({stickX, 0.0f});  // aiming: stored only
    EXPECT_EQ(body->velocity(), engine::Vector2::zero);
    movement->OnStateChange(game::SpearState::Fired);
    EXPECT_EQ(movement->state(), PlayerMovement::State::Movement);
    EXPECT_FALSE(movement->CanMove);
    // The kick runs against the stored stick side, so a stick to the left pushes the body to the
    // right.
    EXPECT_NEAR(body->velocity().x, stickX < 0.0f ? 6.666666f : -6.666666f, 1e-4f);
    // A returning spear keeps the lock; swimming comes back only when it is idle.
    movement->OnStateChange(game::SpearState::Returning);
    EXPECT_FALSE(movement->CanMove);
    movement->OnStateChange(game::SpearState::Idle);
    EXPECT_TRUE(movement->CanMove && movement->CanRotate);
    body->SetVelocity({});
  }
  // Each of the two passes changes state twice, into aiming and back to movement.
  EXPECT_EQ(states.size(), 4u);
}

TEST_F(PlayerMovementTest, TheRestRotationComesBackOnlyAfterThreeTenthsOfASecondWithoutSteering) {
  movement->_defaultRotationSpeed = 5.0f;
  movement->OnJoysticMove({1.0f, 0.0f});
  // At -90 degrees the up axis points along +x. It must still do so after 0.25 s, and by 1.25 s it
  // must be within about 26 degrees of upright.
  body->SetRotation(-90.0f);
  StepSeconds(0.25);
  EXPECT_NEAR(movement->transform().up().x, 1.0f, 1e-4f);
  StepSeconds(1.0);
  EXPECT_GT(movement->transform().up().y, 0.9f);
}

}  // namespace
