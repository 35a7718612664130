#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenDriver.h"

#include <concepts>
#include <functional>
#include <utility>

namespace engine {

/// The value types a tween can drive through a getter and a setter.
template <class V>
concept TweenValue = std::same_as<V, float> || std::same_as<V, int> || std::same_as<V, Vector2> ||
                     std::same_as<V, Vector3> || std::same_as<V, Quaternion> || std::same_as<V, Color>;

namespace detail {

// Start, change and interpolation per value type. The change of a rotation is the
// rotation from start to end, so relative and incremental rotations compose.
template <class V>
struct TweenMath {
  static V Change(V start, V end) { return end - start; }
  static V Add(V start, V change) { return start + change; }
  static V At(V start, V change, float t) { return start + change * t; }
};

template <>
struct TweenMath<int> {
  static int Change(int start, int end) { return end - start; }
  static int Add(int start, int change) { return start + change; }
  static int At(int start, int change, float t) {
    return start + Mathf::RoundToInt(static_cast<float>(change) * t);
  }
};

template <>
struct TweenMath<Quaternion> {
  static Quaternion Change(Quaternion start, Quaternion end) { return Quaternion::Inverse(start) * end; }
  static Quaternion Add(Quaternion start, Quaternion change) { return start * change; }
  static Quaternion At(Quaternion start, Quaternion change, float t) {
    return Quaternion::SlerpUnclamped(start, start * change, t);
  }
};

/// Drives one value of type V from its current value to an end value.
template <TweenValue V>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(std::function<V()> getter, std::function<void(V)> setter, V end)
      : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

  void Capture() override {
    if (_captured) return;
    _captured = true;
    _start = _getter();
    _change = _relative ? _end : TweenMath<V>::Change(_start, _end);
  }

  void Apply(float t, double runs) override {
    _setter(TweenMath<V>::At(_start, _change, static_cast<float>(t + runs)));
  }

  void SetRelative(bool relative) override {
    if (!_captured) _relative = relative;
  }

  void MakeFrom() override {
    if (_captured) return;
    _captured = true;
    const V current = _getter();
    _start = _relative ? TweenMath<V>::Add(current, _end) : _end;
    _change = TweenMath<V>::Change(_start, current);
    _setter(_start);
  }

 private:
  std::function<V()> _getter;
  std::function<void(V)> _setter;
  V _end;
  V _start{};
  V _change{};
  bool _relative = false;
  bool _captured = false;
};

}  // namespace detail
}  // namespace engine
