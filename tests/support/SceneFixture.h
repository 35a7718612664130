#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/InputInjector.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace test {

/// A headless game for one test: a fresh Runtime (seed 1 unless the settings say
/// otherwise, every piece of process-wide state reset, an empty in-memory preference
/// store), the log captured instead of printed, helpers to step time, to build a scene
/// from a small fixture, and input played as a player would (input()).
class SceneFixture : public ::testing::Test {
 protected:
  explicit SceneFixture(engine::RuntimeSettings settings = {});

  engine::Runtime& runtime() { return _engine.runtime(); }
  engine::LogCapture& log() { return _engine.log(); }
  InputInjector& input() { return _input; }

  void StepFrames(int frames, double dt = 1.0 / 60.0) { _engine.StepFrames(frames, dt); }
  void StepSeconds(double seconds, double dt = 1.0 / 60.0) { _engine.StepSeconds(seconds, dt); }

  /// Registers `build` as scene `buildIndex` and loads it now, as a scene load does:
  /// every object built gets Awake and OnEnable before this returns, Start in the next frame.
  engine::Scene& LoadScene(engine::SceneBuilder build, std::string name = "Fixture", int buildIndex = 0);
  /// A screen-sized canvas root named "Canvas" in the active scene, made on first use.
  engine::Transform& Canvas();
  /// The live object at `path` ("Canvas/Shop/BuyButton"), or nullptr.
  static engine::GameObject* Find(std::string_view path) { return InputInjector::Find(path); }
  /// True when some captured line of `level` contains `fragment`.
  bool Logged(std::string_view fragment, engine::LogLevel level = engine::LogLevel::Error) {
    return _engine.log().Contains(fragment, level);
  }

 private:
  TestRuntime _engine;
  InputInjector _input;
};

}  // namespace test
