/*
 * Compares the easing functions with a table of known values, then checks the overshoot parameter
 * and a custom curve. The first two tests walk the same table, so a new row is covered by both.
 * The curve test goes further and runs a real tween through the runtime, to show that SetEase with
 * a curve decides the value written.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::Ease;

// One ease with its expected values; the order of values must match kTimes in the test below.
struct EaseRow {
  Ease ease;
  const char* name;
  std::array<float, 5> values;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Values from the closed forms (Back overshoot 1.70158, InOutBack 1.70158 * 1.525).
constexpr EaseRow kEases[] = {
    {Ease::Linear, "Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::InSine, "InSine", {0, 0.07612047f, 0.2928932f, 0.6173166f, 1}},
    {Ease::OutSine, "OutSine", {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {Ease::InOutSine, "InOutSine", {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {Ease::InQuad, "InQuad", {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {Ease::OutQuad, "OutQuad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InOutQuad, "InOutQuad", {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::InCubic, "InCubic", {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {Ease::OutCubic, "OutCubic", {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {Ease::InOutCubic, "InOutCubic", {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {Ease::InQuart, "InQuart", {0, 0.00390625f, 0.0625f, 0.3164062f, 1}},
    {Ease::OutQuart, "OutQuart", {0, 0.6835938f, 0.9375f, 0.9960938f, 1}},
    {Ease::InOutQuart, "InOutQuart", {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {Ease::InQuint, "InQuint", {0, 0.0009765625f, 0.03125f, 0.2373047f, 1}},
    {Ease::OutQuint, "OutQuint", {0, 0.7626953f, 0.96875f, 0.9990234f, 1}},
    {Ease::InOutQuint, "InOutQuint", {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InExpo, "InExpo", {0, 0.005524272f, 0.03125f, 0.1767767f, 1}},
    {Ease::OutExpo, "OutExpo", {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {Ease::InOutExpo, "InOutExpo", {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InCirc, "InCirc", {0, 0.03175416f, 0.1339746f, 0.3385622f, 1}},
    {Ease::OutCirc, "OutCirc", {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {Ease::InOutCirc, "InOutCirc", {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {Ease::InBack, "InBack", {0, -0.06413656f, -0.0876975f, 0.1825903f, 1}},
    {Ease::OutBack, "OutBack", {0, 0.8174097f, 1.087697f, 1.064137f, 1}},
    {Ease::InOutBack, "InOutBack", {0, -0.09968184f, 0.5f, 1.099682f, 1}},
    {Ease::InBounce, "InBounce", {0, 0.02734375f, 0.234375f, 0.5273438f, 1}},
    {Ease::OutBounce, "OutBounce", {0, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {Ease::InOutBounce, "InOutBounce", {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
};

TEST(EaseTest, MatchesTheClosedFormsAtQuarterSteps) {
  constexpr std::array<float, 5> kTimes = {0, 0.25f, 0.5f, 0.75f, 1};
  for (const EaseRow& row : kEases) {
    for (std::size_t i = 0; i < kTimes.size(); ++i) {
      SCOPED_TRACE(testing::Message() << row.name << " at t=" << kTimes[i]);
      // An absolute tolerance, since some expected values are 0 and a relative one would leave no
      // room there.
      EXPECT_NEAR(engine::EaseValue(row.ease, kTimes[i]), row.values[i], 2e-6f);
    }
  }
}

// The plain exponential formulas miss their ends: 2^(10(t - 1)) gives about 0.00098 at t = 0, and
// its mirrored form gives about 0.99902 at t = 1. Either would fail here, so those ends must come
// out as 0 and 1.
TEST(EaseTest, EveryEaseStartsAndEndsExactly) {
  for (const EaseRow& row : kEases) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(engine::EaseValue(row.ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(engine::EaseValue(row.ease, 1.0f), 1.0f);
  }
}

TEST(EaseTest, OvershootShapesOnlyTheBackEases) {
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutBack, 0.5f, 0.0f), 0.875f);  // no overshoot: OutCubic
  // At t = 0.5 OutBack is 1 - 0.125(s + 1) + 0.25s for an overshoot s: 1.25 for 3 and about 1.0877
  // for the default.
  EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.5f, 3.0f), engine::EaseValue(Ease::OutBack, 0.5f));
  // OutQuad ignores the extra argument and still gives 1 - 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutQuad, 0.5f, 3.0f), 0.75f);
}

class EaseCurveTest : public test::RuntimeTest {};

TEST_F(EaseCurveTest, AnAnimationCurveReplacesTheEase) {
  // The middle key lies well off the default ease: halfway the tween should be at 10 * 0.8 = 8,
  // where OutQuad would give 7.5.
  const engine::AnimationCurve curve{{0.0f, 0.0f}, {0.5f, 0.8f}, {1.0f, 1.0f}};
  float value = 0;
  engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).SetEase(curve);
  StepFrames(2, 0.25);
  EXPECT_NEAR(value, 10.0f * curve.Evaluate(0.5f), 1e-5f);
  StepFrames(2, 0.25);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

}  // namespace
