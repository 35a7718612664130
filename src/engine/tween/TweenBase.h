#pragma once

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

#include <functional>

namespace engine {

/// What tweens and sequences share: a copyable handle to a pooled tween. Every call
/// is safe on a handle whose tween has ended (it does nothing, queries read as
/// stopped), and from inside the tween's own callbacks. Setters return the handle
/// for chaining. A tween nested in a sequence is driven by it: its loops, delay and
/// update settings are fixed when it is added, Pause, Play, Complete and Restart do
/// nothing on it (call them on the sequence), and Kill stops just that step.
template <class Self>
class TweenBase {
 public:
  /// Ease::Linear for sequences; Tweens::defaultEase for tweens.
  Self& SetEase(Ease ease);
  /// An ease with its own overshoot (Back eases).
  Self& SetEase(Ease ease, float overshoot);
  /// Progress through `curve` over [0, 1] instead of an ease (the curve is copied).
  Self& SetEase(const AnimationCurve& curve);
  /// `loops` plays in all (-1: forever; inside a sequence forever means once).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Seconds waited before the first start; inside a sequence the step starts this much later.
  Self& SetDelay(float seconds);
  /// true: real time, deaf to both the engine's and the library's time scale.
  Self& SetUpdate(bool unscaled);
  Self& SetUpdate(TweenUpdate phase, bool unscaled = false);
  /// false keeps a completed tween in the pool (for Restart) until it is killed.
  Self& SetAutoKill(bool autoKill);
  /// Names the object this tween animates: Tweens::Kill(target) stops it, and it dies
  /// silently (no callbacks, the value untouched) once the target is destroyed.
  Self& SetTarget(const Object& target);
  /// Ties the tween's life to `owner` like a target, without naming it for Kill(target).
  Self& SetLink(const Object& owner);

  /// When the delay is over and the tween first starts (again after Restart).
  Self& OnStart(std::function<void()> callback);
  /// After every update that moved the tween, its values already written.
  Self& OnUpdate(std::function<void()> callback);
  /// At the end of every loop, the last one included (then OnComplete follows).
  Self& OnStepComplete(std::function<void()> callback);
  /// When the last loop ends (never for endless loops).
  Self& OnComplete(std::function<void()> callback);
  /// When the tween is killed or, with auto-kill, completes; not when its target died.
  Self& OnKill(std::function<void()> callback);

  /// Stops the tween for good; with `complete` it first jumps to its end, callbacks included.
  void Kill(bool complete = false);
  /// Jumps to the end, firing the callbacks on the way; no effect on endless loops.
  void Complete();
  void Pause();
  void Play();
  /// Back to the start values and playing from the beginning, delay included.
  void Restart();

  /// Until it is killed (or completes with auto-kill).
  bool IsActive() const;
  /// Active, not paused and not complete.
  bool IsPlaying() const;
  bool IsComplete() const;
  /// Seconds of one loop, or of all loops (infinity for endless ones); delay excluded.
  float Duration(bool includeLoops = true) const;
  /// Seconds played since the delay ended, within the current loop or in all.
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;

  explicit operator bool() const { return IsActive(); }
  detail::TweenId id() const { return _id; }

 protected:
  TweenBase() = default;
  explicit TweenBase(detail::TweenId id) : _id(id) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
  detail::TweenId _id;
};

}  // namespace engine
