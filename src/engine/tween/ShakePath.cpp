/*
 * Draws random offsets once, in the constructor, and afterwards only interpolates between them, so
 * At gives the same result for the same t.
 */
#include "engine/tween/ShakePath.h"

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Redraws vectors too short to normalise reliably.
Vector3 RandomDirection() {
  for (;;) {
    const Vector3 v = Random::insideUnitSphere();
    if (v.sqrMagnitude() > 1e-4f) return v.normalized();
  }
}

// Any unit vector at right angles to `direction`.
Vector3 Perpendicular(Vector3 direction) {
  // Picks a helper axis that is not nearly parallel to direction, as their cross product would
  // then be close to zero.
  const Vector3 helper = Mathf::Abs(direction.y) < 0.9f ? Vector3::up : Vector3::right;
  return Vector3::Cross(direction, helper).normalized();
}

}  // namespace

ShakePath::ShakePath(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  // A vibrato of 10 over 1.5 s gives 15 turns. The minimum of 2 leaves one real offset plus the
  // closing zero, and keeps turns - 1 from being zero in the fade below.
  const int turns = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  // A shake without depth turns within its plane, so every turn keeps its full reach.
  const bool flat = strength.z == 0.0f;
  float angle = Random::Range(0.0f, 360.0f);
  Vector3 direction = flat ? Vector3(Mathf::Cos(angle * Mathf::Deg2Rad), Mathf::Sin(angle * Mathf::Deg2Rad), 0.0f)
                           : RandomDirection();
  _points.reserve(static_cast<std::size_t>(turns));
  for (int i = 0; i < turns - 1; ++i) {
    if (i > 0) {
      if (flat) {
        angle += 180.0f + Random::Range(-randomness, randomness);
        direction = Vector3(Mathf::Cos(angle * Mathf::Deg2Rad), Mathf::Sin(angle * Mathf::Deg2Rad), 0.0f);
      } else {
        // Tilts the reversed direction by up to randomness degrees around a random axis at right
        // angles to it.
        const Vector3 axis = Quaternion::AngleAxis(Random::Range(0.0f, 360.0f), direction) * Perpendicular(direction);
        direction = Quaternion::AngleAxis(Random::Range(0.0f, randomness), axis) * -direction;
      }
    }
    // With 5 turns the fading reach runs 1, 0.75, 0.5, 0.25.
    const float reach = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(turns - 1) : 1.0f;
    _points.push_back(Vector3::Scale(direction, strength) * reach);
  }
  _points.push_back(Vector3::zero);
}

Vector3 ShakePath::At(float t) const {
  const float count = static_cast<float>(_points.size());
  const float along = Mathf::Clamp(t, 0.0f, 1.0f) * count;
  // With 4 points, t = 0.6 gives 2.4: 0.4 of the way from point 1 to point 2. At t = 1 the index
  // is capped to the last point and the fraction is 1.
  const auto index = std::min(static_cast<std::size_t>(along), _points.size() - 1);
  const Vector3 from = index == 0 ? Vector3::zero : _points[index - 1];
  return Vector3::LerpUnclamped(from, _points[index], Mathf::Clamp01(along - static_cast<float>(index)));
}

}  // namespace engine::detail
