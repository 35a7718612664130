/*
 * Implements turning, stepping, projection and smoothing for Vector3. Slerp splits its inputs into
 * direction and length, blends each separately and multiplies them back together. SignedAngle
 * takes its size from Angle and its sign from a cross product. SmoothDamp expects the caller to
 * pass the same velocity variable on each step.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Below this the product of the magnitudes is too small for a meaningful direction.
constexpr float kAngleDenominatorEpsilon = 1e-15f;

}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  const float magnitudeA = a.magnitude();
  const float magnitudeB = b.magnitude();
  // A near-zero vector has no usable direction to turn, so blend in a straight line.
  if (magnitudeA <= kNormalizeEpsilon || magnitudeB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);

  const Vector3 fromDirection = a / magnitudeA;
  const Vector3 toDirection = b / magnitudeB;
  const float cosine = Mathf::Clamp(Dot(fromDirection, toDirection), -1.0f, 1.0f);
  const float length = Mathf::LerpUnclamped(magnitudeA, magnitudeB, t);
  // Within about 0.8 degrees the perpendicular part is too small to normalize accurately, and a
  // renormalized straight blend is almost the same.
  if (cosine > 0.9999f) return LerpUnclamped(fromDirection, toDirection, t).normalized() * length;

  // The unit direction in the plane of the turn, at right angles to `from`.
  Vector3 across = toDirection - fromDirection * cosine;
  if (across.sqrMagnitude() < 1e-12f) {
    // Opposite directions: any plane will do.
    across = Cross(fromDirection, right);
    // If the start direction lies along right, that cross product vanishes, but the one with up
    // does not.
    if (across.sqrMagnitude() < 1e-12f) across = Cross(fromDirection, up);
  }
  across.Normalize();
  const float angle = Mathf::Acos(cosine) * t;
  // From (1, 0, 0) to (0, 3, 0) at t = 0.5, the angle is 45 degrees and the length 2, giving about
  // (1.41, 1.41, 0).
  return (fromDirection * Mathf::Cos(angle) + across * Mathf::Sin(angle)) * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 toTarget = target - current;
  const float sqrDistance = toTarget.sqrMagnitude();
  // The sign test keeps a negative step, which moves away, from counting as arrival once squared.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kAngleDenominatorEpsilon) return 0.0f;
  // Keeps rounding from taking the arccosine outside its domain.
  const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Only the side that axis points to matters, not its length.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
  const float sqrMag = onNormal.sqrMagnitude();
  if (sqrMag < Mathf::Epsilon) return zero;
  // Dividing by the squared length makes any normal length work: (3, 4, 0) on (0, 2, 0) gives 8 /
  // 4 = 2, so (0, 4, 0).
  return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
  const float sqrMag = planeNormal.sqrMagnitude();
  if (sqrMag < Mathf::Epsilon) return vector;
  return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  const float sqrMag = vector.sqrMagnitude();
  if (sqrMag <= maxLength * maxLength) return vector;
  return vector / Mathf::Sqrt(sqrMag) * maxLength;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const Vector3 originalTarget = target;
  Vector3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sqrChange = change.sqrMagnitude();
  // Limits the remaining distance, and through it the speed; the direction is kept.
  if (sqrChange > maxChange * maxChange) change = change / Mathf::Sqrt(sqrChange) * maxChange;
  target = current - change;

  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;

  // Past the real target, snap to it and drop the velocity so the next call does not carry on
  // beyond it.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = zero;
  }
  return output;
}

}  // namespace engine
