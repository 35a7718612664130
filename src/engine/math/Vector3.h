#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

/// A 3D vector or point in single precision, in the engine's left-handed space:
/// x right, y up, z forward. Converts implicitly to and from Vector2 (z = 0 on the
/// way in, dropped on the way out).
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  constexpr Vector3(float xValue, float yValue) : x(xValue), y(yValue) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
  constexpr operator Vector2() const { return Vector2(x, y); }

  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;

  /// Below this magnitude a vector normalizes to zero.
  static constexpr float kNormalizeEpsilon = 0.00001f;
  /// Two vectors compare equal when the squared magnitude of their difference is
  /// below this (1e-5 squared).
  static constexpr float kEqualSqrEpsilon = 1e-10f;

  float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  /// This vector with magnitude 1, or zero when its magnitude is <= 0.00001.
  Vector3 normalized() const {
    const float mag = magnitude();
    return mag > kNormalizeEpsilon ? Vector3(x / mag, y / mag, z / mag) : Vector3();
  }
  /// Makes this vector normalized() in place.
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  /// The usual component formula; in this left-handed space Cross(up, forward) ==
  /// right and Cross(forward, right) == up.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  /// `a` to `b` with `t` clamped to [0, 1].
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  }
  /// Spherical interpolation: the direction turns at a constant rate from `a`'s to
  /// `b`'s while the length goes linearly; `t` clamped to [0, 1].
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  /// Moves `current` towards `target` by at most `maxDistanceDelta`; returns
  /// `target` exactly on arrival.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  /// Unsigned angle between the two directions in degrees, 0..180; 0 when either
  /// vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to);
  /// Angle() signed by which way `from` turns to `to` about `axis`: positive when
  /// Dot(axis, Cross(from, to)) >= 0.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  /// The component of `vector` along `onNormal` (any length); zero for a zero normal.
  static Vector3 Project(Vector3 vector, Vector3 onNormal);
  /// `vector` minus its component along `planeNormal`; `vector` for a zero normal.
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
  /// `inDirection` mirrored off the surface with unit normal `inNormal`.
  static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return Vector3(factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
                   factor * inNormal.z + inDirection.z);
  }
  /// `vector` shortened to `maxLength` if it is longer.
  static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
  /// Component-wise product.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return Vector3(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return Vector3(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
  }
  /// Mathf::SmoothDamp for vectors: the speed cap applies to the vector's length and
  /// the result never overshoots `target`.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
  constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return Vector3(a.x + b.x, a.y + b.y, a.z + b.z); }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z); }
  friend constexpr Vector3 operator-(Vector3 a) { return Vector3(-a.x, -a.y, -a.z); }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return Vector3(a.x * d, a.y * d, a.z * d); }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return Vector3(a.x * d, a.y * d, a.z * d); }
  friend constexpr Vector3 operator/(Vector3 a, float d) { return Vector3(a.x / d, a.y / d, a.z / d); }
  /// Approximate, as the engine compares vectors: true when the squared magnitude
  /// of the difference is below kEqualSqrEpsilon. Not transitive; compare the
  /// components for exact equality.
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < kEqualSqrEpsilon;
  }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

}  // namespace engine
