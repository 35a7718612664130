#include "engine/math/Mathf.h"

#include <climits>

namespace engine::Mathf {

namespace {

// A float outside the int range (or NaN) cast to int is undefined behaviour; the
// game only meets such values through bugs, and a saturated value keeps them visible.
int ToIntSaturated(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 2147483648.0f) return INT_MAX;
  if (f < -2147483648.0f) return INT_MIN;
  return static_cast<int>(f);
}

}  // namespace

float Round(float f) {
  // f - trunc(f) and f / 2 are exact, so an exact half is recognised as one.
  if (std::fabs(f - std::trunc(f)) == 0.5f) return 2.0f * std::round(f * 0.5f);
  return std::round(f);
}

int RoundToInt(float f) { return ToIntSaturated(Round(f)); }
int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  // exp(-omega * deltaTime), by the series that keeps the spring stable for large steps.
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;

  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    // The engine writes (output - target) / deltaTime here, which is 0 except for a
    // zero step, where it would be NaN.
    currentVelocity = 0.0f;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine::Mathf
