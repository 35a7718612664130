/*
 * Passes control between nested routines and records what a suspended one waits for. The frames of
 * one chain share a RoutineState, whose `current` is the frame to resume, so the scheduler
 * re-enters at the innermost one and not at the root.
 */
#include "engine/async/Routine.h"

#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
  promise_type& promise = self.promise();
  if (promise.continuation) {
    promise.state->current = promise.continuation;
    return promise.continuation;
  }
  // No continuation means this is the root frame; the noop handle hands control back to the caller
  // of resume().
  promise.state->completed = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  promise_type& child = _handle.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  child.state->current = _handle;
  return _handle;
}

bool Coroutine::IsRunning() const {
  const auto state = _state.lock();
  return state && !state->finished;
}

void detail::RoutineWaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> self) const {
  RoutineState& state = *self.promise().state;
  state.current = self;
  state.wait = wait;
  // ResumeFrame skips waits set in the current frame, so even a zero-second wait lasts until the
  // next one.
  state.waitSetOnFrame = Time::frameCount();
  state.predicate = predicate;
  switch (wait) {
    case RoutineWait::Seconds: state.dueTime = Time::timeAsDouble() + seconds; break;
    case RoutineWait::SecondsRealtime: state.dueTime = Time::realtimeSinceStartup() + seconds; break;
    default: break;
  }
}

}  // namespace engine
