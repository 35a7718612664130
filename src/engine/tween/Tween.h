#pragma once

#include "engine/tween/TweenBase.h"

namespace engine {

/// A handle to a tween of one value (made by Tweens) or, converted from a
/// Sequence, to a sequence. Default-constructed it names nothing.
class Tween final : public TweenBase<Tween> {
 public:
  Tween() = default;
  explicit Tween(detail::TweenId id) : TweenBase(id) {}

  /// Reads the end value as an offset from the start value (call before it starts).
  Tween& SetRelative(bool relative = true);
  /// Plays from the given end value back to the current one: jumps there now.
  Tween& From();
};

extern template class TweenBase<Tween>;

}  // namespace engine
