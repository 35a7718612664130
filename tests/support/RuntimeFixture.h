/*
 * Gives each GoogleTest case its own engine, built before the test body runs and torn down after
 * it, with short forwards for stepping time and reading the captured log.
 */
#pragma once

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace test {

/// GoogleTest fixture owning a TestRuntime.
class RuntimeTest : public ::testing::Test {
 protected:
  engine::Runtime& runtime() { return _engine.runtime(); }
  engine::LogCapture& log() { return _engine.log(); }
  void StepFrames(int frames, double dt = 1.0 / 60.0) { _engine.StepFrames(frames, dt); }
  void StepSeconds(double seconds, double dt = 1.0 / 60.0) { _engine.StepSeconds(seconds, dt); }

 private:
  TestRuntime _engine;
};

}  // namespace test
