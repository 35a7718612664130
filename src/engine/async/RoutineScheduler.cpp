/*
 * Owns the started routines and resumes each when its wait is over. Start runs a routine to its
 * first wait; after that ResumeFrame and ResumeFixed pick the due ones and pass them to Resume,
 * which also deals with their end. Stopping only marks a state as finished, and Sweep frees it
 * later, so a routine can stop itself or its siblings while the list is being walked.
 */
#include "engine/async/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& state : _states) state->finished = true;
  _states.clear();
}

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  if (!routine.handle()) return {};
  auto state = std::make_shared<RoutineState>();
  state->owner = &owner;
  state->current = routine.handle();
  // Must be set before the first resume: awaiters and nested routines reach the shared state
  // through this pointer.
  routine.handle().promise().state = state.get();
  state->root = std::move(routine);
  _states.push_back(state);
  ++owner._routineCount;
  Resume(*state);
  return Coroutine(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
  // A routine that stops itself and then runs to its end arrives here twice; the owner's count
  // must drop once.
  if (state.finished) return;
  state.finished = true;
  if (state.owner) --state.owner->_routineCount;
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
  if (auto state = coroutine._state.lock()) Finish(*state);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
  if (owner._routineCount == 0) return;
  for (auto& state : _states)
    if (state->owner == &owner) Finish(*state);
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.wait = RoutineWait::None;
  state.predicate = nullptr;
  state.running = true;
  ++_resuming;
  state.current.resume();
  --_resuming;
  state.running = false;
  // Looking at the root is enough: a nested routine's exception is rethrown in its awaiting parent
  // and, unless caught there, climbs to the root promise.
  if (auto& error = state.root.handle().promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::Error("Coroutine of {} ended by an exception: {}", state.owner ? state.owner->name() : "?", e.what());
    } catch (...) {
      Log::Error("Coroutine of {} ended by an unknown exception", state.owner ? state.owner->name() : "?");
    }
    error = nullptr;
    Finish(state);
  } else if (state.completed) {
    Finish(state);
  }
}

void RoutineScheduler::ResumeFrame() {
  const std::int64_t frame = Time::frameCount();
  const double now = Time::timeAsDouble();
  const double realNow = Time::realtimeSinceStartup();
  // Routines started during this walk wait for their own first resumption next frame.
  const std::size_t count = _states.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The reference is to the heap object, so it stays valid when a resumed routine starts another
    // and `_states` reallocates.
    RoutineState& state = *_states[i];
    if (state.finished || state.running || state.waitSetOnFrame >= frame) continue;
    bool due = false;
    switch (state.wait) {
      case RoutineWait::NextFrame: due = true; break;
      case RoutineWait::Seconds: due = now + Time::kWaitTolerance >= state.dueTime; break;
      case RoutineWait::SecondsRealtime: due = realNow + Time::kWaitTolerance >= state.dueTime; break;
      case RoutineWait::Until: due = state.predicate(); break;
      case RoutineWait::While: due = !state.predicate(); break;
      case RoutineWait::FixedUpdate:
      case RoutineWait::None: break;
    }
    if (due) Resume(state);
  }
  Sweep();
}

void RoutineScheduler::ResumeFixed() {
  const std::size_t count = _states.size();
  // Each routine is visited once per call, so one that waits for the fixed update again resumes in
  // the next step.
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *_states[i];
    if (state.finished || state.running || state.wait != RoutineWait::FixedUpdate) continue;
    Resume(state);
  }
}

void RoutineScheduler::Sweep() {
  // While a routine is being resumed, erasing would shift the indices of the walk that resumed it.
  if (_resuming > 0) return;
  std::erase_if(_states, [](const std::shared_ptr<RoutineState>& state) { return state->finished && !state->running; });
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(_states.begin(), _states.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
