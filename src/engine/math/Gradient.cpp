/*
 * Evaluates a colour ramp from two independent key lists, one for rgb and one for alpha. SetKeys
 * sorts both by time, the order that the binary search in EvaluateKeys depends on; Evaluate runs
 * that search once per list and joins the two results.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

float Blend(float from, float to, float fraction) { return Mathf::LerpUnclamped(from, to, fraction); }
Color Blend(Color from, Color to, float fraction) { return Color::LerpUnclamped(from, to, fraction); }

// Colour and alpha keys are evaluated alike; `value` reads what a key holds.
template <typename Key, typename Value, typename Read>
Value EvaluateKeys(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Read value) {
  if (keys.empty()) return none;
  // Finds the first key at or after the time. Two keys sharing a time make a hard step: exactly
  // there the earlier one is returned, while just past it the later one becomes the left end of
  // the blend.
  const auto next = std::lower_bound(keys.begin(), keys.end(), time,
                                     [](const Key& key, float t) { return key.time < t; });
  if (next == keys.end()) return value(keys.back());
  // The begin() test also guards the step back to the previous key below.
  if (next == keys.begin() || next->time == time || mode == GradientMode::Fixed) return value(*next);
  // previous->time < time < next->time, so the interval is never empty.
  const auto previous = next - 1;
  // With keys at 0.2 and 0.6, a time of 0.3 gives (0.3 - 0.2) / (0.6 - 0.2) = 0.25.
  return Blend(value(*previous), value(*next), (time - previous->time) / (next->time - previous->time));
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient()
    : _colorKeys{{Color::white, 0.0f}, {Color::white, 1.0f}}, _alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode blendMode)
    : mode(blendMode) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  _colorKeys = std::move(colorKeys);
  _alphaKeys = std::move(alphaKeys);
  SortByTime(_colorKeys);
  SortByTime(_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  const Color rgb = EvaluateKeys(_colorKeys, time, mode, Color::white,
                                 [](const GradientColorKey& key) { return key.color; });
  const float alpha = EvaluateKeys(_alphaKeys, time, mode, 1.0f,
                                   [](const GradientAlphaKey& key) { return key.alpha; });
  return rgb.WithAlpha(alpha);
}

}  // namespace engine
