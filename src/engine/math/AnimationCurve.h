#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"

namespace engine {

/// A value over time made of keys joined by cubic Hermite segments: between two
/// neighbouring keys the curve leaves the left key with its outTangent and reaches
/// the right key with its inTangent. Before the first key and after the last it
/// holds their values. An empty curve is 0 everywhere.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; they are sorted by time (equal times keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys);
  AnimationCurve(std::initializer_list<Keyframe> keys);

  /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); a single key
  /// when the times are equal.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// An S-curve with flat ends between the two points; a single key when the times
  /// are equal.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// `value` from timeStart to timeEnd (and, as every curve, beyond).
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  /// The curve's value at `time`.
  float Evaluate(float time) const;

  /// Inserts `key` in time order and returns its index; returns -1 and changes
  /// nothing when a key already sits at that time.
  int AddKey(Keyframe key);
  /// AddKey with flat tangents.
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  /// Replaces all keys (sorted as by the constructor).
  void SetKeys(std::vector<Keyframe> keys);
  /// The keys in time order.
  const std::vector<Keyframe>& keys() const { return _keys; }
  /// The number of keys.
  int length() const { return static_cast<int>(_keys.size()); }
  /// The key at `index` (0 <= index < length()).
  const Keyframe& operator[](std::size_t index) const { return _keys[index]; }

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
