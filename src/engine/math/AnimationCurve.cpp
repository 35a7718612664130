/*
 * Evaluates and edits a curve stored as keys sorted by time. Both constructors and the factory
 * functions go through SetKeys, which sorts, and AddKey inserts at the sorted place; the binary
 * searches in Evaluate and AddKey depend on that order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would make the slope below a division by zero.
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  // With this slope at both ends the cubic segment becomes a straight line: from (0, 0) to (2, 4)
  // both tangents are 2.
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  // Written as !(>) so that NaN lands here too.
  if (!(time > _keys.front().time)) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // First key strictly after `time`; the one before it is at or before `time`, so the
  // segment has a non-zero length even with keys at equal times.
  const auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& left = *(right - 1);
  const float slopeLeft = left.outTangent;
  const float slopeRight = right->inTangent;
  // An infinite tangent on either side makes the segment a step, holding the left value until the
  // right key's time. It would otherwise turn the sum below into infinity or NaN.
  if (std::isinf(slopeLeft) || std::isinf(slopeRight)) return left.value;

  const float span = right->time - left.time;
  // Position within the segment, from 0 at the left key towards 1 at the right.
  const float s = (time - left.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are per unit of time, so they are scaled by the span to match s. From 0 to 10 with
  // flat tangents, s = 0.25 gives h01 = 0.15625 and a value of 1.5625.
  return h00 * left.value + h10 * span * slopeLeft + h01 * right->value + h11 * span * slopeRight;
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != _keys.end() && at->time == key.time) return -1;
  // Taken before the insert, which may reallocate and invalidate `at`. Adding time 2 to keys at 0,
  // 1 and 3 returns 2.
  const auto index = at - _keys.begin();
  _keys.insert(at, key);
  return static_cast<int>(index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  _keys = std::move(keys);
  // Stable, because the order of keys at one time decides which value a jump arrives at and which
  // it leaves from.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace engine
