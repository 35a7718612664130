/*
 * Maps linear progress to eased progress with one closed formula per ease, picked in a switch.
 * Helpers cover the power and bounce families; the other curves are written out in place. The
 * piecewise InOut forms squeeze an in curve into the first half and an out curve into the second,
 * meeting at 0.5. The functions keep no state and do not clamp t to [0, 1].
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

float Power(float t, int exponent) {
  float result = 1.0f;
  for (int i = 0; i < exponent; ++i) result *= t;
  return result;
}

// The polynomial families differ only in their exponent.
float InPower(float t, int exponent) { return Power(t, exponent); }
float OutPower(float t, int exponent) { return 1.0f - Power(1.0f - t, exponent); }
// The factor 2^(exponent - 1) makes the halves meet at 0.5. With exponent 2, t = 0.25 gives 2 *
// 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, int exponent) {
  if (t < 0.5f) return Power(2.0f, exponent - 1) * Power(t, exponent);
  return 1.0f - Power(-2.0f * t + 2.0f, exponent) / 2.0f;
}

// Four arcs of one parabola. The first rises to 1 at t = 1/2.75; each later one is shifted to its
// own centre and lifted, dipping to 0.75, 0.9375 and 0.984375 before touching 1 again.
float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
  using Mathf::PI;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - Mathf::Cos(t * PI / 2.0f);
    case Ease::OutSine: return Mathf::Sin(t * PI / 2.0f);
    case Ease::InOutSine: return -(Mathf::Cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // The exponential curves never reach their ends on their own, hence the pins.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : Mathf::Pow(2.0f, 10.0f * t - 10.0f);
    // Without the pin, t = 1 would give 1 - 2^-10, about 0.999.
    case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - Mathf::Pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? Mathf::Pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - Mathf::Pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    // Max keeps rounding, or a t slightly above 1, from passing a negative number to Sqrt.
    case Ease::InCirc: return 1.0f - Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - t * t));
    case Ease::OutCirc: return Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                      : (Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - Power(-2.0f * t + 2.0f, 2))) + 1.0f) / 2.0f;
    // With the default overshoot, t = 0.5 gives 0.338 - 0.425, about -0.088: the swing below the
    // start.
    case Ease::InBack: return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
    }
    case Ease::InOutBack: {
      const float s = overshoot * 1.525f;
      if (t < 0.5f) return (4.0f * t * t * ((s + 1.0f) * 2.0f * t - s)) / 2.0f;
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enumerators, treated as linear.
  return t;
}

}  // namespace engine
