/*
 * Pins down the scalar math helpers: wrapping, angles, interpolation, rounding, integer conversion
 * and damping. Most tests run a table of inputs through one function, with a trace naming the
 * failing row. The damping tests instead call the function step after step, feeding back both the
 * position and the velocity that it updates by reference.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

// One row type serves functions of two and three arguments; tables for the two-argument functions
// put 0 in c and do not read it.
struct ThreeArgCase {
  float a;
  float b;
  float c;
  float expected;
};

// The range is half-open: 360 itself wraps to 0, and -10 comes back as 350, unlike a plain fmod,
// which would keep the minus sign.
TEST(MathfTest, RepeatWrapsIntoRangeFromEitherSide) {
  const ThreeArgCase cases[] = {
      {370.0f, 360.0f, 0, 10.0f}, {-10.0f, 360.0f, 0, 350.0f}, {360.0f, 360.0f, 0, 0.0f},
      {-360.0f, 360.0f, 0, 0.0f}, {0.0f, 360.0f, 0, 0.0f},     {7.5f, 2.0f, 0, 1.5f},
      {-0.5f, 2.0f, 0, 1.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Repeat(" << c.a << ", " << c.b << ")");
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected);
  }
}

// The full cycle is twice the length, so with length 2 an input of 3 is on its way back at 4 - 3 =
// 1, and 4 is at 0 again.
TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
  const ThreeArgCase cases[] = {
      {0.5f, 2.0f, 0, 0.5f}, {3.0f, 2.0f, 0, 1.0f}, {4.0f, 2.0f, 0, 0.0f}, {5.0f, 2.0f, 0, 1.0f}, {-1.0f, 2.0f, 0, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "PingPong(" << c.a << ", " << c.b << ")");
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected);
  }
}

// An exact half turn is a tie and resolves to +180 whichever way it is given, so 0 to -180 expects
// 180. From 180 to -179 the raw difference of -359 becomes 1.
TEST(MathfTest, DeltaAngleIsShortestSignedTurn) {
  const ThreeArgCase cases[] = {
      {0.0f, 90.0f, 0, 90.0f},    {0.0f, 270.0f, 0, -90.0f},  {350.0f, 10.0f, 0, 20.0f},
      {10.0f, 350.0f, 0, -20.0f}, {0.0f, 180.0f, 0, 180.0f},  {0.0f, -180.0f, 0, 180.0f},
      {0.0f, 540.0f, 0, 180.0f},  {720.0f, 0.0f, 0, 0.0f},    {-45.0f, 45.0f, 0, 90.0f},
      {180.0f, -179.0f, 0, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "DeltaAngle(" << c.a << ", " << c.b << ")");
    const float delta = Mathf::DeltaAngle(c.a, c.b);
    EXPECT_NEAR(delta, c.expected, 1e-4f);
    EXPECT_GE(delta, -180.0f);
    EXPECT_LE(delta, 180.0f);
  }
}

// The range may run downwards: (2.5 - 10) / (0 - 10) is 0.75. With equal ends the division would
// be by zero, so the answer is 0 for any value.
TEST(MathfTest, InverseLerpIsClampedAndZeroForEmptyRange) {
  const ThreeArgCase cases[] = {
      {0.0f, 10.0f, 5.0f, 0.5f}, {10.0f, 0.0f, 2.5f, 0.75f}, {0.0f, 10.0f, 20.0f, 1.0f},
      {0.0f, 10.0f, -5.0f, 0.0f}, {5.0f, 5.0f, 5.0f, 0.0f},  {5.0f, 5.0f, 100.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "InverseLerp(" << c.a << ", " << c.b << ", " << c.c << ")");
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.c), c.expected);
  }
}

TEST(MathfTest, LerpClampsAndLerpUnclampedExtrapolates) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
}

// The result is not wrapped: from 350 the short turn to 10 is +20, and half of it gives 360, not
// 0. The factor is clamped, so 2 stops at the target.
TEST(MathfTest, LerpAngleGoesTheShortWayRound) {
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);
}

// A negative step moves away from the target, which is why 0 towards 10 by -2 gives -2.
TEST(MathfTest, MoveTowardsStopsAtTarget) {
  const ThreeArgCase cases[] = {
      {0.0f, 10.0f, 3.0f, 3.0f},   {10.0f, 0.0f, 3.0f, 7.0f},  {0.0f, 10.0f, 20.0f, 10.0f},
      {0.0f, 10.0f, 10.0f, 10.0f}, {0.0f, 10.0f, -2.0f, -2.0f}, {4.0f, 4.0f, 1.0f, 4.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "MoveTowards(" << c.a << ", " << c.b << ", " << c.c << ")");
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.expected);
  }
}

// From 0 to 720 the shortest turn is 0, so the target counts as reached at once and is returned
// unwrapped.
TEST(MathfTest, MoveTowardsAngleTurnsTheShortWayAndLandsOnTargetItself) {
  const ThreeArgCase cases[] = {
      {350.0f, 10.0f, 5.0f, 355.0f},
      // On arrival the target as given, not the equivalent 370.
      {350.0f, 10.0f, 30.0f, 10.0f},
      {10.0f, 350.0f, 5.0f, 5.0f},
      {0.0f, 180.0f, 10.0f, 10.0f},
      {0.0f, 720.0f, 10.0f, 720.0f},
      {0.0f, 90.0f, 90.0f, 90.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "MoveTowardsAngle(" << c.a << ", " << c.b << ", " << c.c << ")");
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(c.a, c.b, c.c), c.expected);
  }
}

// Adding 0.5 and taking the floor would fail here: in float, 0.49999997 + 0.5 rounds up to 1. The
// values beside 2.5 are its nearest floats, so they must not be treated as ties.
TEST(MathfTest, RoundHalvesGoToTheEvenNeighbour) {
  struct Case {
    float value;
    int expected;
  };
  const Case cases[] = {
      {0.5f, 0},        {1.5f, 2},        {2.5f, 2},   {3.5f, 4},   {-0.5f, 0},  {-1.5f, -2},
      {-2.5f, -2},      {2.4999998f, 2},  {2.5000002f, 3}, {-2.5000002f, -3}, {0.49999997f, 0},
      {8388607.5f, 8388608}, {1.4f, 1}, {-1.6f, -2}, {7.0f, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "RoundToInt(" << c.value << ")");
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected);
    EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected));
  }
}

// Casting an out-of-range float or a NaN to int is undefined in C++, so the conversions have to
// handle these before the cast; NaN maps to 0.
TEST(MathfTest, IntConversionsSaturateInsteadOfOverflowing) {
  EXPECT_EQ(Mathf::RoundToInt(1e10f), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(-1e10f), INT_MIN);
  EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::NegativeInfinity), INT_MIN);
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

TEST(MathfTest, FloorAndCeilToIntRoundTowardsTheirSide) {
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::FloorToInt(1.9f), 1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(1.1f), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.0f), 2);
}

TEST(MathfTest, SignCountsZeroAsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
}

TEST(MathfTest, ClampHandlesBothTypes) {
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp(2, 0, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.1f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(0.3f), 0.3f);
}

// The allowed gap grows with the values: 0.5 is accepted at a million, while 0.00001 is too much
// at 1. Next to zero only a tiny floor remains, which lets Epsilon through but not 1e-40.
TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershooting) {
  float current = 0.0f;
  float velocity = 0.0f;
  float previous = current;
  // 180 steps of 1/60 s make 3 s, ten times the smoothing time of 0.3, which leaves room to
  // settle. The ASSERT checks end the test at the first step that overshoots or moves backwards.
  for (int step = 0; step < 180; ++step) {
    current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(current, 10.0f) << "step " << step;
    ASSERT_GE(current, previous) << "step " << step;
    previous = current;
  }
  EXPECT_NEAR(current, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(MathfTest, SmoothDampMaxSpeedCapsTheSpeed) {
  float current = 0.0f;
  float velocity = 0.0f;
  const float deltaTime = 0.02f;
  for (int step = 0; step < 50; ++step) {
    const float before = current;
    current = Mathf::SmoothDamp(current, 100.0f, velocity, 0.1f, 2.0f, deltaTime);
    // The speed is measured from the actual movement, not from the velocity variable; the extra
    // 1e-3 absorbs rounding from the subtraction and division.
    ASSERT_LE((current - before) / deltaTime, 2.0f + 1e-3f) << "step " << step;
  }
  // One second at a top speed of 2 allows at most about 2 units, so more than 1.5 shows the cap
  // limits the motion without stalling it.
  EXPECT_GT(current, 1.5f);
}

// A start speed of 100 would carry the value far past 1 within 0.1 s. The snap must be exact and
// must also clear the velocity, or the next call would leave the target again.
TEST(MathfTest, SmoothDampSnapsToTargetWhenAStepWouldOvershoot) {
  float velocity = 100.0f;
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
}

// Deriving a velocity by dividing the movement by the time step would be 0 / 0 here. A NaN would
// fail the equality check, since it equals nothing.
TEST(MathfTest, SmoothDampWithZeroStepAtTargetKeepsVelocityFinite) {
  float velocity = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampAngleTurnsTheShortWayRound) {
  float current = 350.0f;
  float velocity = 0.0f;
  current = Mathf::SmoothDampAngle(current, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
  EXPECT_GT(current, 350.0f);
  EXPECT_GT(velocity, 0.0f);
  for (int step = 0; step < 200; ++step) {
    current = Mathf::SmoothDampAngle(current, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
  }
  // Compared as an angle because the value may settle near 370, having climbed from 350 through
  // 360, and not at 10 itself.
  EXPECT_NEAR(Mathf::DeltaAngle(current, 10.0f), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
