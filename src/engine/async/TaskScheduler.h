#pragma once

#include "engine/async/Task.h"

#include <memory>
#include <vector>

namespace engine {

/// Runs the real-time tasks of one Runtime.
class TaskScheduler {
 public:
  TaskScheduler() = default;
  /// Cancels every task still running: their frames are freed, never resumed.
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  TaskHandle Run(const Object* owner, Task<void> task);
  /// The frame-start phase: cancels tasks whose owner is gone, resumes due ones.
  void ResumeDue();
  std::size_t ActiveCount() const { return _chains.size(); }

 private:
  void Resume(TaskChain& chain);
  std::vector<std::shared_ptr<TaskChain>> _chains;
};

}  // namespace engine
