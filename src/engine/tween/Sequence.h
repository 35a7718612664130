#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenBase.h"

#include <functional>

namespace engine {

/// A handle to a timeline of tweens, nested sequences and callbacks (make one with
/// Tweens::NewSequence). Steps are added before it starts; a step must be a fresh
/// tween that belongs to no other sequence. Each step is laid out with the loops
/// and delay it has when added. Time left over at the end of a step goes on into the
/// next, so long sequences do not drift. Callbacks fire whenever the timeline passes
/// their time going forwards (not while a yoyo plays backwards).
class Sequence final : public TweenBase<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(detail::TweenId id) : TweenBase(id) {}

  /// Adds `tween` at the current end of the sequence.
  Sequence& Append(Tween tween);
  /// Adds `tween` at the start time of the step added last.
  Sequence& Join(Tween tween);
  /// Adds `tween` at `atSeconds` from the start, however long the sequence is.
  Sequence& Insert(float atSeconds, Tween tween);
  /// Lengthens the sequence by a pause at its end.
  Sequence& AppendInterval(float seconds);
  /// Moves every step later by `seconds`, lengthening the sequence.
  Sequence& PrependInterval(float seconds);
  /// Calls `callback` at the current end of the sequence.
  Sequence& AppendCallback(std::function<void()> callback);
  /// Calls `callback` at `atSeconds` from the start.
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  /// The same sequence as a plain handle (to nest it or to keep it as a Tween).
  operator Tween() const { return Tween(id()); }  // NOLINT(google-explicit-constructor)
};

extern template class TweenBase<Sequence>;

}  // namespace engine
