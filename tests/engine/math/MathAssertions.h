/*
 * Gives the math tests tolerant comparisons that explain their own failures. Each comparison
 * returns an AssertionResult for use inside EXPECT_TRUE, and on failure builds its text with
 * PrintToString, which finds the PrintTo overloads by argument-dependent lookup. Those overloads
 * therefore have to stay in the namespace of the types they print, not in the test namespace.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Readable failure output for the math types.
inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }

}  // namespace engine

namespace engine::test {

// The tolerance applies to each component separately and includes its limit, so the distance
// between accepted vectors can be up to sqrt(3) times as large. A NaN component makes its
// comparison false and so fails the check.
inline ::testing::AssertionResult VectorNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                       << " of " << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult Vector2Near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                       << " of " << ::testing::PrintToString(expected);
}

/// Same rotation: q and -q count as equal; tolerance is the angle between them in degrees.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float toleranceDegrees = 0.01f) {
  // The angle from the chord between the unit quaternions (acos of their dot is too
  // ill-conditioned near 1 for float inputs).
  const double sign = static_cast<double>(actual.x) * expected.x + static_cast<double>(actual.y) * expected.y +
                              static_cast<double>(actual.z) * expected.z + static_cast<double>(actual.w) * expected.w <
                          0.0
                      ? -1.0
                      : 1.0;
  // Multiplying by the sign brings the expected quaternion into the same half of the sphere, so q
  // against -q gives a chord of 0 instead of 2.
  const double dx = actual.x - sign * expected.x;
  const double dy = actual.y - sign * expected.y;
  const double dz = actual.z - sign * expected.z;
  const double dw = actual.w - sign * expected.w;
  const double chord = std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
  // For unit quaternions the chord is 2 * sin(angle / 4), hence the factor 4. A 90 degree turn has
  // a chord of about 0.765, and asin(0.383) is 22.5 degrees, times 4 is 90. The fmin keeps
  // rounding from pushing asin out of its domain, and since it drops a NaN in favour of 1.0, a NaN
  // input reads as 360 degrees and fails.
  const double angle = 4.0 * std::asin(std::fmin(chord / 2.0, 1.0)) * 180.0 / 3.14159265358979323846;
  if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is " << angle << " degrees from "
                                       << ::testing::PrintToString(expected);
}

inline ::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 1e-5f) {
  if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
      std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << tolerance
                                       << " of " << ::testing::PrintToString(expected);
}

}  // namespace engine::test
