#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation as a unit quaternion (x, y, z vector part, w scalar part). Angles in
/// degrees. Euler angles apply z first, then x, then y, each about the fixed world
/// axes: Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
/// Positive angles turn right into up about z, up into forward about x and forward
/// into right about y.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  /// The identity rotation (not the zero quaternion).
  constexpr Quaternion() = default;
  constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}

  static const Quaternion identity;

  /// Quaternions compare equal when Dot(a, b) exceeds 1 - kEqualDotEpsilon; q and -q
  /// (the same rotation) do not.
  static constexpr float kEqualDotEpsilon = 0.000001f;

  /// Rotation by Euler angles in degrees: z first, then x, then y.
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  /// Rotation by `angleDegrees` about `axis` (any non-zero length).
  static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
  /// The Euler angles (see Euler) of this rotation, each in [0, 360). When x is
  /// +-90 (gimbal lock) the whole turn about the vertical is put into y and z is 0.
  Vector3 eulerAngles() const;
  /// Splits this rotation into an angle in degrees (0..360) and a unit axis.
  void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

  /// The rotation that undoes `rotation`.
  static Quaternion Inverse(Quaternion rotation);
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  /// The angle in degrees (0..180) of the rotation that takes `a` to `b`.
  static float Angle(Quaternion a, Quaternion b);
  /// Linear blend the shortest way round, normalized; `t` clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  /// Lerp with `t` unclamped.
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Constant-rate turn the shortest way round; `t` clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  /// Slerp with `t` unclamped (extrapolates past the ends).
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Turns `from` towards `to` by at most `maxDegreesDelta`; returns `to` on arrival.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  /// The rotation whose forward (z) is `forward` and whose up (y) is as close to
  /// `upwards` as the forward allows. Identity for a zero forward; when `upwards` is
  /// parallel to `forward`, the shortest turn from world forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
  /// The shortest rotation that turns direction `from` into direction `to`;
  /// identity when either is zero.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  /// `q` scaled to unit length; identity when `q` is (nearly) zero.
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  /// Makes this quaternion normalized() in place.
  void Normalize() { *this = Normalize(*this); }

  /// The rotation `rhs` followed by the rotation `lhs`.
  friend constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
    return Quaternion(lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
                      lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
                      lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
                      lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z);
  }
  /// `point` rotated by `rotation` (a unit quaternion).
  friend constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
    const Vector3 axis(rotation.x, rotation.y, rotation.z);
    const Vector3 t = 2.0f * Vector3::Cross(axis, point);
    return point + rotation.w * t + Vector3::Cross(axis, t);
  }
  constexpr Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
  /// Approximate, as the engine compares rotations (see kEqualDotEpsilon).
  friend constexpr bool operator==(Quaternion a, Quaternion b) {
    return Dot(a, b) > 1.0f - kEqualDotEpsilon;
  }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
