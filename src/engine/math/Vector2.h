#pragma once

#include "engine/math/Mathf.h"

namespace engine {

/// A 2D vector or point in single precision. Operators are hidden friends so that a
/// Vector2 mixed with a Vector3 is ambiguous (a compile error) rather than silently
/// dropping z; convert explicitly.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;

  /// Below this magnitude a vector normalizes to zero.
  static constexpr float kNormalizeEpsilon = 0.00001f;
  /// Two vectors compare equal when the squared magnitude of their difference is
  /// below this (1e-5 squared).
  static constexpr float kEqualSqrEpsilon = 1e-10f;

  float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  /// This vector with magnitude 1, or zero when its magnitude is <= 0.00001.
  Vector2 normalized() const {
    const float mag = magnitude();
    return mag > kNormalizeEpsilon ? Vector2(x / mag, y / mag) : Vector2();
  }
  /// Makes this vector normalized() in place.
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  /// `a` to `b` with `t` clamped to [0, 1].
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
  }
  /// Moves `current` towards `target` by at most `maxDistanceDelta`; returns
  /// `target` exactly on arrival.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  /// Unsigned angle between the two directions in degrees, 0..180; 0 when either
  /// vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to);
  /// Angle() signed: positive when `to` is counter-clockwise from `from`; 180
  /// (positive) for opposite directions.
  static float SignedAngle(Vector2 from, Vector2 to);
  /// `inDirection` rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 inDirection) {
    return Vector2(-inDirection.y, inDirection.x);
  }
  /// `inDirection` mirrored off the surface with unit normal `inNormal`.
  static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return Vector2(factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y);
  }
  /// `vector` shortened to `maxLength` if it is longer.
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
  /// Component-wise product.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return Vector2(a.x * b.x, a.y * b.y); }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return Vector2(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y));
  }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return Vector2(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
  }
  /// Mathf::SmoothDamp for vectors: the speed cap applies to the vector's length and
  /// the result never overshoots `target`.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
  constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return Vector2(a.x + b.x, a.y + b.y); }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y); }
  friend constexpr Vector2 operator-(Vector2 a) { return Vector2(-a.x, -a.y); }
  /// Component-wise product.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return Vector2(a.x * b.x, a.y * b.y); }
  /// Component-wise quotient.
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return Vector2(a.x / b.x, a.y / b.y); }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return Vector2(a.x * d, a.y * d); }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return Vector2(a.x * d, a.y * d); }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return Vector2(a.x / d, a.y / d); }
  /// Approximate, as the engine compares vectors: true when the squared magnitude
  /// of the difference is below kEqualSqrEpsilon. Not transitive; compare the
  /// components for exact equality.
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < kEqualSqrEpsilon;
  }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
