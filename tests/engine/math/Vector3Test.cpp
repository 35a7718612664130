/*
 * Checks vector arithmetic against results worked out by hand, in a left-handed frame where right
 * is +x, up is +y and forward is +z. Most results go through VectorNear because they carry
 * rounding; exact comparison is kept for values that must be snapped, such as a tiny vector
 * becoming zero or a move landing on its target. The tests share no state, and only the damping
 * test feeds one result into the next call.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include "engine/math/MathAssertions.h"

namespace engine {
namespace {

using test::VectorNear;

struct AngleCase {
  Vector3 from;
  Vector3 to;
  Vector3 axis;
  // In degrees. Its absolute value is also the expected unsigned angle, so one row checks both
  // functions.
  float signedAngle;
};

TEST(Vector3Test, SignedAngleTakesItsSignFromTheAxis) {
  // The sign follows the cross product's side of the axis: Cross((1, 0, 1), forward) is (0, -1,
  // 0), against up, so that row expects -45. Opposite vectors have a zero cross product and must
  // still give +180. The last two rows are too short to have a direction and must give 0, even
  // though the 1e-8 pair is perpendicular.
  const AngleCase cases[] = {
      // Cross(forward, right) is up: turning right about up is positive.
      {Vector3::forward, Vector3::right, Vector3::up, 90.0f},
      {Vector3::forward, Vector3::left, Vector3::up, -90.0f},
      {Vector3::forward, Vector3::right, Vector3::down, -90.0f},
      {Vector3::right, Vector3::up, Vector3::forward, 90.0f},
      {Vector3(1, 0, 1), Vector3::forward, Vector3::up, -45.0f},
      {Vector3::forward, Vector3::back, Vector3::up, 180.0f},
      {Vector3::forward, Vector3(0, 1, 1), Vector3::right, -45.0f},
      {Vector3::zero, Vector3::up, Vector3::up, 0.0f},
      {Vector3(1e-8f, 0, 0), Vector3(0, 0, 1e-8f), Vector3::up, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to)
                                    << " about " << testing::PrintToString(c.axis));
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), Mathf::Abs(c.signedAngle), 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
  }
}

TEST(Vector3Test, NormalizeSendsTinyVectorsToZero) {
  // A length equal to the threshold still counts as too short; 0.000011, just above it, already
  // gives a unit vector.
  const Vector3 atThreshold = Vector3(0, 0, 0.00001f).normalized();
  EXPECT_EQ(atThreshold.z, 0.0f);
  EXPECT_TRUE(VectorNear(Vector3(0, 0, 0.000011f).normalized(), Vector3::forward));
  // The length is 7, since 4 + 9 + 36 = 49.
  EXPECT_TRUE(VectorNear(Vector3(2, 3, 6).normalized(), Vector3(2.0f / 7, 3.0f / 7, 6.0f / 7)));
  // The length is about 8.7e-6, under the threshold, so the in-place form must snap to zero as
  // normalized() does.
  Vector3 v(5e-6f, 5e-6f, 5e-6f);
  v.Normalize();
  EXPECT_EQ(v.sqrMagnitude(), 0.0f);
}

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
  EXPECT_TRUE(VectorNear(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
  EXPECT_TRUE(VectorNear(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up));
  EXPECT_TRUE(VectorNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
  EXPECT_TRUE(VectorNear(Vector3::Cross(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(-3, 6, -3)));
}

TEST(Vector3Test, ProjectionsSplitAVectorAndTolerateZeroNormals) {
  const Vector3 v(3, 4, 5);
  // The normal is deliberately not of unit length: 8 / 4 = 2, times (0, 2, 0), gives (0, 4, 0).
  // The two projections add up to v, and with a zero normal the whole of v stays in the plane
  // part.
  EXPECT_TRUE(VectorNear(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0)));
  EXPECT_TRUE(VectorNear(Vector3::ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(3, 0, 5)));
  EXPECT_TRUE(VectorNear(Vector3::Project(v, Vector3::zero), Vector3::zero));
  EXPECT_TRUE(VectorNear(Vector3::ProjectOnPlane(v, Vector3::zero), v));
}

TEST(Vector3Test, SlerpTurnsDirectionAndBlendsLength) {
  EXPECT_TRUE(VectorNear(Vector3::Slerp(Vector3::right * 2.0f, Vector3::forward * 4.0f, 0.5f),
                         Vector3(1, 0, 1).normalized() * 3.0f));
  // A blend factor beyond 1 is clamped, so the turn stops at the end vector.
  EXPECT_TRUE(VectorNear(Vector3::Slerp(Vector3::right, Vector3::forward, 2.0f), Vector3::forward));
  // Opposite vectors leave the plane of the turn open, so the test asks for unit length and a
  // right angle, not for a particular direction.
  const Vector3 halfTurn = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
  EXPECT_NEAR(halfTurn.magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(halfTurn, Vector3::right), 0.0f, 1e-5f);
  EXPECT_TRUE(VectorNear(Vector3::Slerp(Vector3::zero, Vector3::up * 2.0f, 0.5f), Vector3::up));
}

TEST(Vector3Test, MoveTowardsReflectAndClampMagnitude) {
  EXPECT_TRUE(VectorNear(Vector3::MoveTowards(Vector3::zero, Vector3(0, 3, 4), 2.5f), Vector3(0, 1.5f, 2)));
  // The step equals the remaining distance, so the target itself must come back, without rounding.
  const Vector3 arrived = Vector3::MoveTowards(Vector3(1, 1, 1), Vector3(1, 1, 2), 1.0f);
  EXPECT_EQ(arrived.z, 2.0f);
  EXPECT_TRUE(VectorNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0)));
  EXPECT_TRUE(VectorNear(Vector3::ClampMagnitude(Vector3(0, 3, 4), 1.0f), Vector3(0, 0.6f, 0.8f)));
}

TEST(Vector3Test, SmoothDampReachesTargetWithoutOvershooting) {
  const Vector3 target(1, 2, -3);
  Vector3 current(10, 10, 10);
  // Carries the speed from one step to the next; a fresh vector per step would lose the motion
  // built up so far.
  Vector3 velocity;
  float previousDistance = Vector3::Distance(current, target);
  for (int step = 0; step < 300; ++step) {
    current = Vector3::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    const float distance = Vector3::Distance(current, target);
    // A growing distance would mean the motion ran past the target. The 300 steps cover 5 seconds,
    // over sixteen times the 0.3 smoothing time.
    ASSERT_LE(distance, previousDistance) << "step " << step;
    previousDistance = distance;
  }
  EXPECT_TRUE(VectorNear(current, target, 1e-3f));
}

}  // namespace
}  // namespace engine
