/*
 * Fixes the rotation conventions and edge cases of the quaternion type. Expected results come
 * mainly from turning known direction vectors or from a second way of building the same rotation.
 * SameRotation is used where q and -q may both be right, VectorNear where a direction or a set of
 * angles has to match, and exact equality where a value must be hit without rounding.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/MathAssertions.h"

namespace engine {
namespace {

using test::SameRotation;
using test::VectorNear;

struct AxisTurnCase {
  Vector3 euler;
  Vector3 input;
  Vector3 expected;
};

// Only one angle is non-zero in each row, so the order of the axes cannot affect the outcome. The
// rows settle just the sense of each turn: positive z takes right to up, positive x takes up to
// forward, and positive y takes forward to right.
TEST(QuaternionTest, SingleAxisEulerTurnsFollowTheEngineConvention) {
  const AxisTurnCase cases[] = {
      {{0, 0, 90}, Vector3::right, Vector3::up},
      {{0, 0, 90}, Vector3::up, Vector3::left},
      {{0, 0, -90}, Vector3::up, Vector3::right},
      {{0, 0, 180}, Vector3::right, Vector3::left},
      {{0, 0, 45}, Vector3::right, Vector3(1, 1, 0).normalized()},
      {{90, 0, 0}, Vector3::up, Vector3::forward},
      {{90, 0, 0}, Vector3::forward, Vector3::down},
      {{0, 90, 0}, Vector3::forward, Vector3::right},
      {{0, 90, 0}, Vector3::right, Vector3::back},
      {{0, 0, 0}, Vector3(1, 2, 3), Vector3(1, 2, 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler" << testing::PrintToString(c.euler) << " * "
                                    << testing::PrintToString(c.input));
    EXPECT_TRUE(VectorNear(Quaternion::Euler(c.euler) * c.input, c.expected));
    // Building the turn from three axis rotations ties the x, y and z angles to right, up and
    // forward independently of Euler.
    EXPECT_TRUE(VectorNear(Quaternion::AngleAxis(c.euler.x, Vector3::right) * Quaternion::AngleAxis(c.euler.y, Vector3::up) *
                               Quaternion::AngleAxis(c.euler.z, Vector3::forward) * c.input,
                           c.expected));
  }
}

// In the first case z turns right into up, then x turns up into forward. With x first, right would
// stay put and z would leave it at up.
TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  // Each case tells apart the six possible orders.
  EXPECT_TRUE(VectorNear(Quaternion::Euler(90, 0, 90) * Vector3::right, Vector3::forward));
  EXPECT_TRUE(VectorNear(Quaternion::Euler(90, 90, 0) * Vector3::up, Vector3::right));
  EXPECT_TRUE(VectorNear(Quaternion::Euler(0, 90, 90) * Vector3::right, Vector3::up));
  EXPECT_TRUE(VectorNear(Quaternion::Euler(0, 90, 90) * Vector3::up, Vector3::forward));
  // A product applies its rightmost factor first, so z stands last and y first.
  const Quaternion composed = Quaternion::AngleAxis(45, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                              Quaternion::AngleAxis(60, Vector3::forward);
  EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), composed));
}

// Every x here lies within 90 degrees of level, either 0 to 90 or 270 to 360, so the same three
// numbers can come back. An x between 90 and 270 would return as a different but equivalent
// triple.
TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
  const Vector3 cases[] = {
      {30, 45, 60}, {10, 200, 350}, {0, 0, 0}, {0, 0, 90}, {89, 10, 20}, {271, 359, 1}, {45, 180, 270}, {5, 0.5f, 359.5f},
  };
  for (const Vector3& euler : cases) {
    SCOPED_TRACE(testing::PrintToString(euler));
    EXPECT_TRUE(VectorNear(Quaternion::Euler(euler).eulerAngles(), euler, 2e-3f));
  }
}

TEST(QuaternionTest, EulerAnglesOfEquivalentAnglesAreCanonical) {
  struct Case {
    Vector3 given;
    Vector3 canonical;
  };
  const Case cases[] = {
      {{-30, -45, -60}, {330, 315, 300}},
      {{0, 720, -360}, {0, 0, 0}},
      // Past the vertical: the same rotation with x back in -90..90.
      {{170, 0, 0}, {10, 180, 180}},
      // Gimbal lock: the turn about the vertical goes into y, z is 0.
      {{90, 30, 0}, {90, 30, 0}},
      {{-90, 0, 40}, {270, 40, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.given));
    const Vector3 angles = Quaternion::Euler(c.given).eulerAngles();
    // The angles are compared as plain numbers, not modulo 360, so a result just below 360 would
    // not pass for an expected 0.
    EXPECT_TRUE(VectorNear(angles, c.canonical, 2e-3f));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), Quaternion::Euler(c.given)));
    for (float a : {angles.x, angles.y, angles.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
  }
}

TEST(QuaternionTest, EulerAnglesAtAndNearGimbalLockDescribeTheSameRotation) {
  // Near x = +-90 the split between y and z is ill-conditioned; the angles must still
  // give back the rotation.
  const Vector3 cases[] = {
      {90, 30, 20}, {-90, 10, 70}, {90.001f, 0, 45}, {89.99f, 30, 20}, {-89.995f, 200, 100}, {89.9f, -150, 170},
  };
  for (const Vector3& euler : cases) {
    SCOPED_TRACE(testing::PrintToString(euler));
    const Quaternion q = Quaternion::Euler(euler);
    // Only the rotation is compared, with half the usual tolerance, because the individual angles
    // may legitimately differ from the ones given.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.005f));
  }
  // At x = 90 the y and z turns share one axis and work against each other, so only 30 - 20 = 10
  // survives and is reported as y. At x = -90 they add up instead.
  const Vector3 locked = Quaternion::Euler(90, 30, 20).eulerAngles();
  EXPECT_NEAR(locked.x, 90.0f, 1e-3f);
  EXPECT_NEAR(locked.y, 10.0f, 1e-3f);
  EXPECT_EQ(locked.z, 0.0f);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(20, 130, -70);
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
  EXPECT_TRUE(VectorNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f));
}

TEST(QuaternionTest, AngleIgnoresTheSignOfTheQuaternion) {
  const Quaternion q = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f, 1e-3f);
  // 10 and 350 degrees are 20 apart across zero, not 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 350)), 20.0f, 1e-2f);
  // The exact zero matters: if the float dot rounds to just under 1, an unguarded acos gives about
  // 0.04 degrees for identical rotations.
  EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
}

// Equality is looser than component comparison yet stricter than SameRotation: a hundredth of a
// degree passes, one degree fails, and the negated quaternion fails because its dot is -1 although
// it turns vectors identically.
TEST(QuaternionTest, EqualityIsByDotAndDistinguishesTheNegatedQuaternion) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));
  EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
  EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShortestWay) {
  const Quaternion a = Quaternion::identity;
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  const Quaternion bNegated(-b.x, -b.y, -b.z, -b.w);
  // Both forms of the end rotation must give the same path. Without a sign flip, the negated one
  // would lead the long way round, through 270 degrees instead of 90.
  for (const Quaternion& to : {b, bNegated}) {
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, to, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, to, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, to, 0.5f), Quaternion::Euler(0, 45, 0)));
  }
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
  // Unclamped, a factor of 2 doubles the quarter turn to a half turn.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
  // Blending components cuts across the sphere: at 0.3 the squared length would be only about
  // 0.88, so a length of 1 shows that the result is normalised.
  const Quaternion lerped = Quaternion::Lerp(a, b, 0.3f);
  EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-6f);
}

// The spherical weights divide by the sine of the angle between the inputs, which is almost 0
// here, and that division could spoil the result.
TEST(QuaternionTest, SlerpOfNearlyEqualRotationsStaysFinite) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 10.001f, 0);
  const Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
  EXPECT_TRUE(SameRotation(mid, a, 0.01f));
  EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenDegrees) {
  const Quaternion from = Quaternion::identity;
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 0), from));
  // When the step covers the remaining angle, the target itself comes back, so its components are
  // compared exactly.
  const Quaternion arrived = Quaternion::RotateTowards(from, to, 100);
  EXPECT_EQ(arrived.y, to.y);
  EXPECT_EQ(arrived.w, to.w);
  Quaternion current = from;
  for (int step = 0; step < 9; ++step) current = Quaternion::RotateTowards(current, to, 10);
  EXPECT_TRUE(SameRotation(current, to));
  // A negative step turns away from the target. Already at the target there is no direction to
  // turn away in, so the rotation stays as it is.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, -10), Quaternion::Euler(0, -10, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, -10), to));
}

// Neither direction has to be unit length, and up need not be perpendicular to forward: looking
// along (0, -1, 1) with up kept gives a downward pitch of 45 degrees, which is a positive x.
TEST(QuaternionTest, LookRotationPointsForwardWithUpKeptUp) {
  struct Case {
    Vector3 forward;
    Vector3 up;
    Quaternion expected;
  };
  const Case cases[] = {
      {Vector3::forward, Vector3::up, Quaternion::identity},
      {Vector3::right, Vector3::up, Quaternion::Euler(0, 90, 0)},
      {Vector3::back, Vector3::up, Quaternion::Euler(0, 180, 0)},
      {Vector3(0, -1, 1), Vector3::up, Quaternion::Euler(45, 0, 0)},
      {Vector3::forward * 5.0f, Vector3::right, Quaternion::Euler(0, 0, -90)},
      {Vector3(-1, 0, 0), Vector3(0, 3, 0), Quaternion::Euler(0, 270, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(c.forward) << " up " << testing::PrintToString(c.up));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward, c.up), c.expected));
  }
}

TEST(QuaternionTest, LookRotationOfAnyDirectionKeepsUpInItsPlane) {
  const Vector3 forward = Vector3(2, -1, 3);
  const Quaternion q = Quaternion::LookRotation(forward);
  EXPECT_TRUE(VectorNear(q * Vector3::forward, forward.normalized()));
  const Vector3 up = q * Vector3::up;
  EXPECT_GT(up.y, 0.0f);
  // A level right axis means no roll; together with a positive up.y this rules out both a tilted
  // and an upside-down result.
  EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(up, forward), 0.0f, 1e-5f);
}

// A zero direction falls back to identity. Looking straight along up leaves the roll undetermined,
// so only the forward direction is checked there.
TEST(QuaternionTest, LookRotationDegenerateInputs) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
  EXPECT_TRUE(VectorNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
  EXPECT_TRUE(VectorNear(Quaternion::LookRotation(Vector3::down * 2.0f) * Vector3::forward, Vector3::down));
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionIntoTheOther) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  const Case cases[] = {
      {Vector3::right, Vector3::up},          {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
      {Vector3::forward, Vector3::back},      {Vector3::right * 3.0f, Vector3::left},
      {Vector3(0, 0.3f, 0), Vector3(0, 5, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to));
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(VectorNear(q * c.from.normalized(), c.to.normalized(), 1e-5f));
    // Many rotations carry one direction into another; requiring the turn to equal the angle
    // between them demands the shortest. Opposite directions have no unique axis, so for them just
    // the 180 degrees and the landing direction are tested.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 1e-2f);
  }
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity));
}

TEST(QuaternionTest, AngleAxisAndToAngleAxisRoundTrip) {
  const Vector3 axis = Vector3(1, 2, -2).normalized();
  float angle = 0.0f;
  Vector3 readAxis;
  // The axis is passed at four times unit length, and the angle must still read back as 70.
  Quaternion::AngleAxis(70, axis * 4.0f).ToAngleAxis(angle, readAxis);
  EXPECT_NEAR(angle, 70.0f, 1e-3f);
  EXPECT_TRUE(VectorNear(readAxis, axis));
  Quaternion::identity.ToAngleAxis(angle, readAxis);
  EXPECT_EQ(angle, 0.0f);
  // A zero turn has no particular axis, so any unit vector is accepted.
  EXPECT_NEAR(readAxis.magnitude(), 1.0f, 1e-6f);
}

// The length of (0, 0, 2, 2) is sqrt(8), and 2 / 2.828 is 0.7071. A zero quaternion cannot be
// scaled to unit length and turns into identity.
TEST(QuaternionTest, NormalizeScalesToUnitAndZeroBecomesIdentity) {
  const Quaternion q = Quaternion::Normalize(Quaternion(0, 0, 2, 2));
  EXPECT_NEAR(q.z, 0.70710678f, 1e-6f);
  EXPECT_NEAR(q.w, 0.70710678f, 1e-6f);
  Quaternion zero(0, 0, 0, 0);
  zero.Normalize();
  EXPECT_EQ(zero.w, 1.0f);
}

}  // namespace
}  // namespace engine
