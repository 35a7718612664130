#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenDriver.h"

#include <concepts>
#include <functional>
#include <utility>

namespace engine::detail {

/// Shakes a position or scale (offsets added) or a rotation (offsets as Euler angles
/// in degrees) around the value it had when the shake started, and ends there.
template <class V>
  requires std::same_as<V, Vector3> || std::same_as<V, Quaternion>
class ShakeDriver final : public TweenDriver {
 public:
  ShakeDriver(std::function<V()> getter, std::function<void(V)> setter, ShakePath path, bool snapping)
      : _getter(std::move(getter)), _setter(std::move(setter)), _path(std::move(path)), _snapping(snapping) {}

  void Capture() override { _start = _getter(); }

  void Apply(float t, double) override { _setter(Combine(_path.At(t))); }

  void SetRelative(bool) override {}
  void MakeFrom() override {}

 private:
  static Vector3 Snap(Vector3 v) { return Vector3(Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)); }

  V Combine(Vector3 offset) const {
    if constexpr (std::same_as<V, Vector3>) {
      const Vector3 value = _start + offset;
      return _snapping ? Snap(value) : value;
    } else {
      return _start * Quaternion::Euler(_snapping ? Snap(offset) : offset);
    }
  }

  std::function<V()> _getter;
  std::function<void(V)> _setter;
  ShakePath _path;
  V _start{};
  bool _snapping;
};

}  // namespace engine::detail
