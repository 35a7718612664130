#pragma once

namespace engine::detail {

/// The value side of a tween: reads where it starts and writes where it is. The
/// tween manager owns the timing and calls these only while the target is alive.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  /// Reads the start value; called once, when the tween first starts.
  virtual void Capture() = 0;
  /// Writes the value at eased progress `t` plus `runs` whole changes (incremental loops).
  virtual void Apply(float t, double runs) = 0;
  /// Makes the given end value an offset from the start (before the start only).
  virtual void SetRelative(bool relative) = 0;
  /// Swaps the ends: jumps to the given end value now and tweens back to the current one.
  virtual void MakeFrom() = 0;
};

}  // namespace engine::detail
