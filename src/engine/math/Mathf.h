#pragma once

#include <cmath>
#include <limits>

/// Single-precision scalar maths with the engine's conventions: angles in degrees
/// unless a name says radians, interpolation parameters clamped to [0, 1] unless the
/// name says Unclamped.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
/// The smallest positive float (a denormal): `x > Epsilon` reads as "x is positive".
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
/// Radians in [-PI/2, PI/2]; NaN outside [-1, 1].
inline float Asin(float f) { return std::asin(f); }
/// Radians in [0, PI]; NaN outside [-1, 1].
inline float Acos(float f) { return std::acos(f); }
/// Radians in [-PI/2, PI/2].
inline float Atan(float f) { return std::atan(f); }
/// The angle in radians of the point (x, y) from the x axis, in [-PI, PI].
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float power) { return std::exp(power); }
/// Natural logarithm.
inline float Log(float f) { return std::log(f); }
/// Logarithm of `f` in base `base`.
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }

constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
constexpr int Abs(int value) { return value < 0 ? -value : value; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }
/// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// Rounds to the nearest integer; an exact half goes to the even neighbour
/// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as the engine's rounding does.
float Round(float f);
/// Round() as an int; values beyond the int range saturate and NaN gives 0.
int RoundToInt(float f);
/// floor as an int; saturates like RoundToInt.
int FloorToInt(float f);
/// ceil as an int; saturates like RoundToInt.
int CeilToInt(float f);

/// `a` to `b` with `t` clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
/// Hermite ease between `from` and `to` (zero slope at both ends), `t` clamped.
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

/// `t` wrapped into [0, length]: Repeat(370, 360) == 10, Repeat(-10, 360) == 350.
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
/// `t` going back and forth between 0 and `length`.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}
/// Shortest signed difference from angle `current` to angle `target`, degrees in
/// [-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
/// Lerp between two angles in degrees along the shortest way round; `t` clamped.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

/// Moves `current` towards `target` by at most `maxDelta`, never past it; a
/// negative `maxDelta` moves away.
constexpr float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
/// MoveTowards for angles in degrees, the shortest way round; returns `target`
/// itself (not an equivalent angle) on arrival.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

/// Critically damped spring towards `target`, reaching it in roughly `smoothTime`
/// seconds; `currentVelocity` is the caller's state between calls (units per
/// second), `maxSpeed` caps the speed (pass Infinity for none), `deltaTime` is the
/// step in seconds. Never overshoots the target.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);
/// SmoothDamp for angles in degrees, the shortest way round.
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime);

/// True when `a` and `b` are within float rounding of each other:
/// |b - a| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
constexpr bool Approximately(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

}  // namespace engine::Mathf
