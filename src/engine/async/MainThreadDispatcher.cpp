/*
 * Keeps one mutex-guarded queue for the whole process: Enqueue appends under the lock, and Drain
 * runs what it finds in order, logging a std::exception so that the actions behind it still run.
 */
#include "engine/async/MainThreadDispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

const ProcessWideReset gReset{[] {
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  queue.actions.clear();
}};

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  queue.actions.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    // The swap empties the queue and lets the actions run with the mutex released, so an action
    // can call Enqueue without deadlocking.
    batch.swap(queue.actions);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error("Main-thread action failed: {}", e.what());
    }
  }
}

std::size_t MainThreadDispatcher::PendingCount() {
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  return queue.actions.size();
}

}  // namespace engine
