/*
 * Covers the 2D vector: angles, normalising, arithmetic, movement, damping and conversion to and
 * from the 3D vector. Since the type's own equality is approximate, exact results are checked
 * component by component, and most others go through Vector2Near with its explicit tolerance.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "engine/math/MathAssertions.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

using test::Vector2Near;

// The unsigned and the signed angle stand side by side so that each row checks both functions on
// the same input.
struct AngleCase {
  Vector2 from;
  Vector2 to;
  float angle;
  float signedAngle;
};

// Lengths do not matter beyond the cut-off for tiny vectors: (1, 1) to (3, 0) is 45 degrees, and
// clockwise, so the signed value is negative.
TEST(Vector2Test, AnglesAreDegreesAndCounterClockwisePositive) {
  const AngleCase cases[] = {
      {Vector2::right, Vector2::up, 90.0f, 90.0f},
      {Vector2::up, Vector2::right, 90.0f, -90.0f},
      {Vector2::right, Vector2::right, 0.0f, 0.0f},
      {Vector2(1, 1), Vector2(3, 0), 45.0f, -45.0f},
      {Vector2(2, 0), Vector2(-1, 1), 135.0f, 135.0f},
      // Opposite directions have no turning sense; the sign counts as positive.
      {Vector2::right, Vector2::left, 180.0f, 180.0f},
      {Vector2::zero, Vector2::up, 0.0f, 0.0f},
      // sqrt(sqrMag(a) * sqrMag(b)) = 1e-16 is below 1e-15: treated as no direction.
      {Vector2(1e-8f, 0), Vector2(0, 1e-8f), 0.0f, 0.0f},
      // 1e-8 * 1 is well above it.
      {Vector2(1e-8f, 0), Vector2(0, 1), 90.0f, 90.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to));
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-3f);
  }
}

// The cut-off lies between lengths 0.00001 and 0.00002. Below it the result is zero, which avoids
// dividing by a length too small to give a reliable direction.
TEST(Vector2Test, NormalizeSendsTinyVectorsToZero) {
  EXPECT_EQ(Vector2(0.00001f, 0).normalized(), Vector2::zero);
  EXPECT_TRUE(Vector2Near(Vector2(0.00002f, 0).normalized(), Vector2::right));
  EXPECT_TRUE(Vector2Near(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f)));
  Vector2 v(0, -5);
  v.Normalize();
  EXPECT_TRUE(Vector2Near(v, Vector2::down));
  Vector2 tiny(1e-6f, 1e-6f);
  tiny.Normalize();
  // Reading the components separately demands true zeros, which the approximate vector equality
  // would not.
  EXPECT_EQ(tiny.x, 0.0f);
  EXPECT_EQ(tiny.y, 0.0f);
}

// A difference of about 1e-6 still counts as equal while 2e-5 does not, and the inequality
// operator has to agree with that.
TEST(Vector2Test, EqualityIsApproximate) {
  EXPECT_TRUE(Vector2(1, 1) == Vector2(1.000001f, 1));
  EXPECT_FALSE(Vector2(1, 1) == Vector2(1.00002f, 1));
  EXPECT_TRUE(Vector2(1, 1) != Vector2(1, 1.00002f));
}

TEST(Vector2Test, ArithmeticIsComponentWise) {
  EXPECT_TRUE(Vector2Near(Vector2(1, 2) + Vector2(3, 5), Vector2(4, 7)));
  EXPECT_TRUE(Vector2Near(Vector2(1, 2) - Vector2(3, 5), Vector2(-2, -3)));
  EXPECT_TRUE(Vector2Near(Vector2(1, 2) * Vector2(3, 5), Vector2(3, 10)));
  EXPECT_TRUE(Vector2Near(Vector2(3, 10) / Vector2(3, 5), Vector2(1, 2)));
  EXPECT_TRUE(Vector2Near(2.0f * Vector2(1, 2), Vector2(2, 4)));
  EXPECT_TRUE(Vector2Near(Vector2(1, 2) / 2.0f, Vector2(0.5f, 1)));
  EXPECT_TRUE(Vector2Near(-Vector2(1, -2), Vector2(-1, 2)));
}

TEST(Vector2Test, MoveTowardsLandsExactlyOnTarget) {
  const Vector2 target(3, 4);
  EXPECT_TRUE(Vector2Near(Vector2::MoveTowards(Vector2::zero, target, 1.0f), Vector2(0.6f, 0.8f)));
  // The distance to (3, 4) is exactly 5, so this step just reaches it and must return the target
  // without rounding error.
  const Vector2 arrived = Vector2::MoveTowards(Vector2::zero, target, 5.0f);
  EXPECT_EQ(arrived.x, target.x);
  EXPECT_EQ(arrived.y, target.y);
  // A negative step backs away along the same line.
  EXPECT_TRUE(Vector2Near(Vector2::MoveTowards(Vector2::zero, target, -1.0f), Vector2(-0.6f, -0.8f)));
}

TEST(Vector2Test, LerpClampsAndLerpUnclampedDoesNot) {
  EXPECT_TRUE(Vector2Near(Vector2::Lerp(Vector2::zero, Vector2(2, 4), 0.5f), Vector2(1, 2)));
  EXPECT_TRUE(Vector2Near(Vector2::Lerp(Vector2::zero, Vector2(2, 4), 3.0f), Vector2(2, 4)));
  EXPECT_TRUE(Vector2Near(Vector2::LerpUnclamped(Vector2::zero, Vector2(2, 4), -1.0f), Vector2(-2, -4)));
}

// Perpendicular is a counter-clockwise quarter turn. Reflect takes the surface normal second: (1,
// -1) has dot -1 with up, so twice up is added, giving (1, 1). ClampMagnitude halves (6, 8) from
// length 10 to 5 and leaves shorter vectors alone.
TEST(Vector2Test, PerpendicularReflectAndClampMagnitude) {
  EXPECT_TRUE(Vector2Near(Vector2::Perpendicular(Vector2::right), Vector2::up));
  EXPECT_TRUE(Vector2Near(Vector2::Perpendicular(Vector2::up), Vector2::left));
  EXPECT_TRUE(Vector2Near(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1)));
  EXPECT_TRUE(Vector2Near(Vector2::ClampMagnitude(Vector2(6, 8), 5.0f), Vector2(3, 4)));
  EXPECT_TRUE(Vector2Near(Vector2::ClampMagnitude(Vector2(0.3f, 0.4f), 5.0f), Vector2(0.3f, 0.4f)));
}

TEST(Vector2Test, MinMaxScaleDotDistance) {
  EXPECT_TRUE(Vector2Near(Vector2::Min(Vector2(1, 5), Vector2(3, 2)), Vector2(1, 2)));
  EXPECT_TRUE(Vector2Near(Vector2::Max(Vector2(1, 5), Vector2(3, 2)), Vector2(3, 5)));
  EXPECT_TRUE(Vector2Near(Vector2::Scale(Vector2(1, 5), Vector2(3, 2)), Vector2(3, 10)));
  EXPECT_FLOAT_EQ(Vector2::Dot(Vector2(1, 5), Vector2(3, 2)), 13.0f);
  EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
}

TEST(Vector2Test, SmoothDampReachesTargetWithoutOvershooting) {
  const Vector2 target(4, -3);
  Vector2 current;
  Vector2 velocity;
  // 300 steps of 1/60 s make 5 s, twenty smoothing times. The target is positive in x and negative
  // in y, so overshooting means exceeding it in x but falling below it in y.
  for (int step = 0; step < 300; ++step) {
    current = Vector2::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(current.x, target.x) << "step " << step;
    ASSERT_GE(current.y, target.y) << "step " << step;
  }
  EXPECT_TRUE(Vector2Near(current, target, 1e-3f));
}

// Both conversions are implicit: widening fills z with 0, and narrowing silently drops it.
TEST(Vector2Test, ConvertsToAndFromVector3) {
  const Vector3 widened = Vector2(1, 2);
  EXPECT_EQ(widened.x, 1.0f);
  EXPECT_EQ(widened.y, 2.0f);
  EXPECT_EQ(widened.z, 0.0f);
  const Vector2 narrowed = Vector3(1, 2, 3);
  EXPECT_EQ(narrowed.x, 1.0f);
  EXPECT_EQ(narrowed.y, 2.0f);
}

}  // namespace
}  // namespace engine
