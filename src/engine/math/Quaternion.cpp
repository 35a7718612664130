#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Below this cosine of x the Euler decomposition is in gimbal lock: y and z turn about
// the same axis, and z is taken as 0. Folding z into y costs at most this times pi
// radians; anything larger than float noise in the quaternion would do.
constexpr double kGimbalLockCosine = 1e-5;

// Above this cosine of x, y comes straight from the third column of the matrix; below
// it that column is too short to give y precisely (see eulerAngles).
constexpr double kSteepCosine = 0.5;

// Beyond this cosine two rotations are so close that slerp's 1 / sin(angle) would
// amplify rounding; a normalized lerp is then just as accurate.
constexpr float kSlerpLinearCosine = 0.9995f;

float WrapDegrees(double radians) {
  double degrees = radians * (180.0 / 3.14159265358979323846);
  if (degrees < 0.0) degrees += 360.0;
  auto wrapped = static_cast<float>(degrees);
  // -1e-9 + 360 rounds to exactly 360 in float.
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped + 0.0f;  // no -0
}

Quaternion Scaled(Quaternion q, float s) { return Quaternion(q.x * s, q.y * s, q.z * s, q.w * s); }

Quaternion Negated(Quaternion q) { return Quaternion(-q.x, -q.y, -q.z, -q.w); }

// The rotation whose matrix has columns `right`, `up`, `forward` (orthonormal).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  // Divide by the largest of the four candidates to stay away from tiny divisors.
  if (trace > 0.0f) {
    const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
    return Quaternion::Normalize(Quaternion((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s));
  }
  if (m00 > m11 && m00 > m22) {
    const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    return Quaternion::Normalize(Quaternion(0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s));
  }
  if (m11 > m22) {
    const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    return Quaternion::Normalize(Quaternion((m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s));
  }
  const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
  return Quaternion::Normalize(Quaternion((m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s));
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
  const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
  const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx(Mathf::Sin(hx), 0.0f, 0.0f, Mathf::Cos(hx));
  const Quaternion qy(0.0f, Mathf::Sin(hy), 0.0f, Mathf::Cos(hy));
  const Quaternion qz(0.0f, 0.0f, Mathf::Sin(hz), Mathf::Cos(hz));
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
  const Vector3 unit = axis.normalized();
  const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
  const float s = Mathf::Sin(half);
  return Quaternion(unit.x * s, unit.y * s, unit.z * s, Mathf::Cos(half));
}

Vector3 Quaternion::eulerAngles() const {
  // Double here: near the vertical the decomposition divides by cos x.
  const Quaternion q = normalized();
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  // Entries of the rotation matrix Ry * Rx * Rz:
  //   m12 = -sin x,  (m10, m11) = cos x (sin z, cos z),  (m02, m22) = cos x (sin y, cos y).
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m02 = 2.0 * (qx * qz + qy * qw);
  const double m10 = 2.0 * (qx * qy + qz * qw);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qx * qw);
  const double m20 = 2.0 * (qx * qz - qy * qw);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

  const double cosX = std::sqrt(m10 * m10 + m11 * m11);
  const double angleX = std::atan2(-m12, cosX);
  const double angleZ = cosX > kGimbalLockCosine ? std::atan2(m10, m11) : 0.0;
  double angleY = 0.0;
  if (cosX > kSteepCosine) {
    angleY = std::atan2(m02, m22);
  } else {
    // Near the vertical z is imprecise, and y must make up for its error, or the
    // angles would describe another rotation. The first column depends only on the
    // combination of y and z: (m00, -m20) = [[A, B], [-B, A]] (cos y, sin y) with
    // A = cos z, B = sin x sin z.
    const double a = std::cos(angleZ);
    const double b = -m12 * std::sin(angleZ);
    angleY = std::atan2(b * m00 - a * m20, a * m00 + b * m20);
  }
  return Vector3(WrapDegrees(angleX), WrapDegrees(angleY), WrapDegrees(angleZ));
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
  const Quaternion q = normalized();
  const float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angleDegrees = 2.0f * Mathf::Acos(cosHalf) * Mathf::Rad2Deg;
  const float s = Mathf::Sqrt(1.0f - cosHalf * cosHalf);
  axis = s > Vector3::kNormalizeEpsilon ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::right;
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
  const float sqrNorm = Dot(rotation, rotation);
  return Quaternion(-rotation.x / sqrNorm, -rotation.y / sqrNorm, -rotation.z / sqrNorm, rotation.w / sqrNorm);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return cosine > 1.0f - kEqualDotEpsilon ? 0.0f : Mathf::Acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = Negated(b);
  return Normalize(Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {
    b = Negated(b);
    cosine = -cosine;
  }
  if (cosine > kSlerpLinearCosine) return LerpUnclamped(a, b, t);
  const float angle = Mathf::Acos(cosine);
  const float sine = Mathf::Sin(angle);
  const float weightA = Mathf::Sin((1.0f - t) * angle) / sine;
  const float weightB = Mathf::Sin(t * angle) / sine;
  const Quaternion sa = Scaled(a, weightA);
  const Quaternion sb = Scaled(b, weightB);
  return Normalize(Quaternion(sa.x + sb.x, sa.y + sb.y, sa.z + sb.z, sa.w + sb.w));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Exactly `to` on arrival, so that loops waiting for it end.
  if (angle == 0.0f || angle <= maxDegreesDelta) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero) return identity;
  const Vector3 r = Vector3::Cross(upwards, f).normalized();
  if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  const float cosine = Vector3::Dot(a, b);
  if (cosine >= 1.0f - kEqualDotEpsilon) return identity;
  if (cosine <= -1.0f + kEqualDotEpsilon) {
    // Half a turn about any axis at right angles to `from`.
    Vector3 axis = Vector3::Cross(Vector3::right, a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
    axis.Normalize();
    return Quaternion(axis.x, axis.y, axis.z, 0.0f);
  }
  // The half-way quaternion: axis Cross(a, b) scaled by sin(angle), w = 1 + cos(angle).
  const Vector3 c = Vector3::Cross(a, b);
  return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + cosine));
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float magnitude = Mathf::Sqrt(Dot(q, q));
  if (magnitude < Mathf::Epsilon) return identity;
  return Scaled(q, 1.0f / magnitude);
}

}  // namespace engine
