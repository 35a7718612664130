/*
 * Runs top-level tasks, each held as a TaskChain shared with its TaskHandle. Run starts a task at
 * once, and ResumeDue then continues it whenever its wait is over, until it completes or its owner
 * is gone.
 */
#include "engine/async/TaskScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TaskScheduler::~TaskScheduler() {
  for (auto& chain : _chains) {
    chain->cancelled = !chain->completed;
    // A TaskHandle can outlive the scheduler, so the frame is destroyed here; clearing `root`
    // keeps ~TaskChain from destroying it again.
    if (chain->root) std::exchange(chain->root, {}).destroy();
  }
}

TaskHandle TaskScheduler::Run(const Object* owner, Task<void> task) {
  auto chain = std::make_shared<TaskChain>();
  if (!task.handle()) {
    chain->completed = true;
    return TaskHandle(chain);
  }
  if (owner) chain->ownerLife = owner->Lifeline();
  auto handle = task.Release();
  handle.promise().chain = chain.get();
  chain->root = handle;
  chain->current = handle;
  _chains.push_back(chain);
  Resume(*chain);
  return TaskHandle(chain);
}

void TaskScheduler::Resume(TaskChain& chain) {
  // Clears the old wait first, because the resumed task may set a new one before it returns.
  chain.dueTime = -1;
  chain.waitingFrame = false;
  chain.running = true;
  chain.current.resume();
  chain.running = false;
}

void TaskScheduler::ResumeDue() {
  const std::int64_t frame = Time::frameCount();
  const double now = Time::realtimeSinceStartup();
  const std::size_t count = _chains.size();
  for (std::size_t i = 0; i < count; ++i) {
    TaskChain& chain = *_chains[i];
    if (chain.completed || chain.cancelled || chain.running) continue;
    if (chain.ownerLife && !chain.ownerLife->alive) {
      chain.cancelled = true;
      continue;
    }
    // A frame wait set in frame 10 is due from frame 11 on; a negative dueTime means no timed
    // wait.
    const bool due = (chain.waitingFrame && chain.waitSetOnFrame < frame) || (chain.dueTime >= 0 && now + Time::kWaitTolerance >= chain.dueTime);
    if (due) Resume(chain);
  }
  // Frames are freed outside the vector: their destructors may start new tasks.
  std::vector<std::shared_ptr<TaskChain>> done;
  for (auto& chain : _chains)
    if (chain->completed || chain->cancelled) done.push_back(chain);
  std::erase_if(_chains, [](const auto& c) { return c->completed || c->cancelled; });
  // A completed chain's frame is freed with the last reference to the chain.
  for (auto& chain : done)
    if (chain->cancelled && chain->root) std::exchange(chain->root, {}).destroy();
}

}  // namespace engine
