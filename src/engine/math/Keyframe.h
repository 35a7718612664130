#pragma once

namespace engine {

/// One key of an AnimationCurve. Tangents are slopes (value per unit of time); an
/// infinite tangent on either side of a segment holds the left key's value across it
/// (a step).
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  /// Slope arriving at this key from the left.
  float inTangent = 0.0f;
  /// Slope leaving this key to the right.
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  /// A key with flat tangents.
  constexpr Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
  constexpr Keyframe(float keyTime, float keyValue, float inSlope, float outSlope)
      : time(keyTime), value(keyValue), inTangent(inSlope), outTangent(outSlope) {}

  friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace engine
