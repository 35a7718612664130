#pragma once

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine::detail {

/// One slot of the tween pool: a tween (a driver, or none for a plain delay) or a
/// sequence (children laid out on its timeline). Times are in seconds, kept in double
/// so that long sequences do not drift.
struct TweenNode {
  enum class Kind : std::uint8_t { Tween, Sequence };

  /// What a callback asked of a tween that was busy updating; done once it returns.
  enum Pending : std::uint8_t { kNothing = 0, kRestart = 1, kComplete = 2, kKill = 4 };

  /// A step of a sequence: a nested tween or sequence, or a callback.
  struct Child {
    std::uint32_t index = TweenId::kNone;  // kNone for a callback
    double start = 0;
    std::function<void()> callback;
    bool fired = false;  // the callback ran in the current loop
  };

  // What every update reads comes first, so that it shares the first cache lines.
  bool inUse = false;
  bool killed = false;
  bool playing = true;
  bool started = false;   // the delay is over and OnStart ran
  bool complete = false;
  bool busy = false;      // a root being updated: callbacks defer their requests
  std::uint8_t pending = kNothing;
  Kind kind = Kind::Tween;
  TweenUpdate update = TweenUpdate::Normal;
  bool unscaled = false;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  int loops = 1;          // -1: forever
  int iteration = 0;      // the loop being played
  std::uint32_t parent = TweenId::kNone;
  double delay = 0;
  double duration = 0;    // one loop; for a sequence, the end of its last step
  double position = 0;    // local time: delay, then the loops
  double sequenceTime = 0;  // the eased time last applied to a sequence's children
  std::unique_ptr<TweenDriver> driver;
  // The tween dies with either object, silently.
  std::shared_ptr<detail::Lifeline> targetLife;
  std::shared_ptr<detail::Lifeline> linkLife;
  std::shared_ptr<const AnimationCurve> curve;  // replaces the ease when set
  float overshoot = kDefaultOvershoot;
  std::vector<Child> children;

  // Rarely read.
  std::uint32_t index = TweenId::kNone;  // own slot
  std::uint32_t generation = 0;
  bool autoKill = true;
  bool captured = false;  // start values read (once, at the first start)
  const Object* target = nullptr;
  double lastInsert = 0;  // where Join places the next step

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  bool nested() const { return parent != TweenId::kNone; }
  /// Loops inside a sequence cannot run forever; they play once there.
  int EffectiveLoops() const { return loops < 0 ? (nested() ? 1 : -1) : (loops == 0 ? 1 : loops); }
  /// Delay plus all loops; infinite for endless loops.
  double Span() const {
    const int count = EffectiveLoops();
    return count < 0 ? std::numeric_limits<double>::infinity() : delay + duration * count;
  }
  bool TargetsAlive() const {
    return (!targetLife || targetLife->alive) && (!linkLife || linkLife->alive);
  }
};

}  // namespace engine::detail
