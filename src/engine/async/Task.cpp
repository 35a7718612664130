/*
 * Handles the parts of a task that do not depend on its result type: recording an exception,
 * choosing where control goes at the end, and noting a wait in the TaskChain shared by nested
 * tasks.
 */
#include "engine/async/Task.h"

#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

void TaskPromiseBase::unhandled_exception() {
  error = std::current_exception();
  // The same exception passes through every awaiting task on its way up; log it once.
  if (chain && chain->logged == error) return;
  if (chain) chain->logged = error;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error("Task ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Task ended by an unknown exception");
  }
}

std::coroutine_handle<> TaskPromiseBase::OnFinished() noexcept {
  if (continuation) {
    if (chain) chain->current = continuation;
    return continuation;
  }
  // Only the root lacks a continuation, so just its error becomes the chain's; a child's error
  // reaches the awaiting task through TakeResult.
  if (chain) {
    chain->completed = true;
    chain->error = error;
  }
  return std::noop_coroutine();
}

void DelayAwaiter::Suspend(TaskChain* chain, std::coroutine_handle<> self, double seconds) {
  chain->current = self;
  // Negative means next frame, as NextFrameAsync passes -1; Delay(0) takes the clock branch
  // instead.
  if (seconds < 0) {
    chain->waitingFrame = true;
    chain->waitSetOnFrame = Time::frameCount();
  } else {
    chain->dueTime = Time::realtimeSinceStartup() + seconds;
  }
}

}  // namespace detail

TaskHandle RunAsync(const Object* owner, Task<void> task) { return Runtime::Current().Tasks().Run(owner, std::move(task)); }

}  // namespace engine
