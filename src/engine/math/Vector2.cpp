/*
 * Implements the Vector2 operations that need more than simple arithmetic. Distances and lengths
 * are compared squared, so MoveTowards and ClampMagnitude take a root only when they must rescale.
 * SmoothDamp alone carries state between calls, through the caller's velocity.
 */
#include "engine/math/Vector2.h"

namespace engine {

namespace {

// Below this the product of the magnitudes is too small for a meaningful direction.
constexpr float kAngleDenominatorEpsilon = 1e-15f;

}  // namespace

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  // Equal points return early to avoid 0/0. Squaring would lose the sign of a negative step, which
  // moves away from the target, so it is tested separately.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kAngleDenominatorEpsilon) return 0.0f;
  // Rounding can push the quotient just past 1, where the arccosine is NaN.
  const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  const float sqrMag = vector.sqrMagnitude();
  if (sqrMag <= maxLength * maxLength) return vector;
  return vector / Mathf::Sqrt(sqrMag) * maxLength;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x), staying within 0..1 for non-negative x.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const Vector2 originalTarget = target;
  Vector2 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sqrChange = change.sqrMagnitude();
  if (sqrChange > maxChange * maxChange) change = change / Mathf::Sqrt(sqrChange) * maxChange;
  // Shifted to match the capped change, so the step starts from current.
  target = current - change;

  const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;

  // A positive dot product means the output passed the real target.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = zero;
  }
  return output;
}

}  // namespace engine
