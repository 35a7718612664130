/*
 * Checks AnimationCurve by evaluating it at chosen times and comparing with values worked out by
 * hand. ExpectValues does this for lists of times, some of them outside the keys, where the first
 * or last value holds. Further tests cover the effect of tangents, curves with no key or a single
 * one, and the handling of keys added out of order or at equal times.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct EvaluateCase {
  float time;
  float expected;
};

void ExpectValues(const AnimationCurve& curve, std::initializer_list<EvaluateCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "t = " << c.time);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f);
  }
}

TEST(AnimationCurveTest, LinearIsAStraightLineClampedOutsideItsKeys) {
  // The arguments are start time, start value, end time and end value. From (0, 0) to (2, 10) the
  // slope is 5, so 0.5 gives 2.5.
  ExpectValues(AnimationCurve::Linear(0, 0, 2, 10),
               {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 2.5f}, {1.0f, 5.0f}, {1.5f, 7.5f}, {2.0f, 10.0f}, {3.0f, 10.0f}});
  ExpectValues(AnimationCurve::Linear(1, 4, 3, 0), {{2.0f, 2.0f}, {2.5f, 1.0f}, {0.0f, 4.0f}, {9.0f, 0.0f}});
}

TEST(AnimationCurveTest, EaseInOutIsSymmetricWithFlatEnds) {
  // Hermite with zero tangents: 3s^2 - 2s^3.
  ExpectValues(AnimationCurve::EaseInOut(0, 0, 1, 1),
               {{0.5f, 0.5f}, {0.25f, 0.15625f}, {0.75f, 0.84375f}, {-2.0f, 0.0f}, {2.0f, 1.0f}});
  // At 2.5 a quarter of the interval has passed: 3/16 - 2/64 = 0.15625, and 10 + 10 * 0.15625 =
  // 11.5625.
  ExpectValues(AnimationCurve::EaseInOut(2, 10, 4, 20), {{3.0f, 15.0f}, {2.5f, 11.5625f}});
}

TEST(AnimationCurveTest, TangentsAreScaledByTheKeyInterval) {
  // Leaving at slope 1 and arriving at slope -1 over one unit bulges by 0.25 at the
  // middle; over two units the same slopes bulge twice as far.
  const AnimationCurve oneUnit{Keyframe(0, 0, 0, 1), Keyframe(1, 0, -1, 0)};
  const AnimationCurve twoUnits{Keyframe(0, 0, 0, 1), Keyframe(2, 0, -1, 0)};
  // With equal end values of 0, the middle is interval * (out - in) / 8: 1 * (1 + 1) / 8 = 0.25,
  // and 0.5 for two units.
  EXPECT_NEAR(oneUnit.Evaluate(0.5f), 0.25f, 1e-6f);
  EXPECT_NEAR(twoUnits.Evaluate(1.0f), 0.5f, 1e-6f);
  // Only the left key's out and the right key's in tangent matter.
  const AnimationCurve otherSides{Keyframe(0, 0, 50, 1), Keyframe(1, 0, -1, -50)};
  EXPECT_NEAR(otherSides.Evaluate(0.5f), 0.25f, 1e-6f);
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesAreConstant) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  const AnimationCurve single{Keyframe(5, 7, 3, 3)};
  ExpectValues(single, {{0.0f, 7.0f}, {5.0f, 7.0f}, {9.0f, 7.0f}});
  // Both keys fall on time 1, leaving no interval to blend over; the first value, 3, holds on both
  // sides.
  ExpectValues(AnimationCurve::Linear(1, 3, 1, 8), {{0.0f, 3.0f}, {2.0f, 3.0f}});
  ExpectValues(AnimationCurve::Constant(0, 1, 4), {{-1.0f, 4.0f}, {0.3f, 4.0f}, {2.0f, 4.0f}});
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftValue) {
  // The first key jumps straight to 5 at time 1. The second segment has flat tangents, so halfway
  // from 5 to 3 it gives 4.
  const AnimationCurve stepped{Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5, 0, 0), Keyframe(2, 3, 0, 0)};
  ExpectValues(stepped, {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.999f, 1.0f}, {1.0f, 5.0f}, {1.5f, 4.0f}});
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
  AnimationCurve curve{Keyframe(2, 20), Keyframe(0, 0)};
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(3, 30), 3);
  EXPECT_EQ(curve.AddKey(-1, -10), 0);
  // AddKey returns the index of the new key, or -1 when its time is already taken. The value 99 is
  // then dropped, as the loop below confirms with 10 at time 1.
  EXPECT_EQ(curve.AddKey(Keyframe(1, 99)), -1);
  ASSERT_EQ(curve.length(), 5);
  for (int i = 0; i < curve.length(); ++i) {
    EXPECT_EQ(curve[static_cast<std::size_t>(i)].time, static_cast<float>(i - 1));
    EXPECT_EQ(curve[static_cast<std::size_t>(i)].value, static_cast<float>((i - 1) * 10));
  }
}

TEST(AnimationCurveTest, KeysAtEqualTimesJump) {
  // Unlike AddKey, the constructor keeps two keys at the same time. Just before 1 the curve nears
  // 1; from exactly 1 on, the later key's 5 applies.
  const AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 1), Keyframe(1, 5), Keyframe(2, 5)};
  EXPECT_NEAR(curve.Evaluate(0.999f), 1.0f, 1e-4f);
  EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
  EXPECT_EQ(curve.Evaluate(1.5f), 5.0f);
}

}  // namespace
}  // namespace engine
