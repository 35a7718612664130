#pragma once

#include "engine/async/Routine.h"

#include <memory>
#include <vector>

namespace engine {

/// Runs the game-time routines of one Runtime.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Takes ownership of `routine` and runs it up to its first wait.
  Coroutine Start(Behaviour& owner, Routine routine);
  void Stop(const Coroutine& coroutine);
  /// Stops every routine of `owner`; they are never resumed again.
  void StopAll(Behaviour& owner);
  /// The per-frame phase: resumes routines whose frame, time or predicate wait is over.
  void ResumeFrame();
  /// The fixed-step phase: resumes routines waiting for the fixed update.
  void ResumeFixed();
  /// Frees the frames of finished and stopped routines that are not running.
  void Sweep();
  std::size_t RunningCount() const;

 private:
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  std::vector<std::shared_ptr<RoutineState>> _states;
  int _resuming = 0;
};

}  // namespace engine
