#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <memory>

namespace test {

/// A headless engine for one test: a fresh Runtime (all process-wide state reset,
/// seed 1), the log captured instead of printed, and helpers to step time.
class TestRuntime {
 public:
  explicit TestRuntime(engine::RuntimeSettings settings = {});
  ~TestRuntime();

  engine::Runtime& runtime() { return *_runtime; }
  engine::LogCapture& log() { return *_log; }
  void StepFrames(int frames, double dt = 1.0 / 60.0) { _runtime->StepFrames(frames, dt); }
  void StepSeconds(double seconds, double dt = 1.0 / 60.0) { _runtime->StepSeconds(seconds, dt); }

 private:
  std::shared_ptr<engine::LogCapture> _log;
  std::unique_ptr<engine::Runtime> _runtime;
};

}  // namespace test
