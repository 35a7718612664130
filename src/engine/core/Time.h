#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <functional>

namespace engine {

class Runtime;

/// The engine's clocks, read by game code; the Runtime advances them once per frame.
/// During FixedUpdate and physics, deltaTime reads fixedDeltaTime. While a
/// PauseRequest lives, game time stands still whatever the time scale.
class Time {
 public:
  /// Slack, in seconds, with which every wait and timeline end compares game or real
  /// time (routines, tasks, delayed destroys, tweens): float frame times summing to the
  /// span (50 frames of 0.02 s for 1 s) must not cost an extra frame.
  static constexpr double kWaitTolerance = 1e-6;

  /// Seconds of game time this frame: min(real frame time, maximumDeltaTime) * timeScale.
  static float deltaTime();
  /// Seconds of real time this frame, capped by maximumDeltaTime, not scaled.
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  /// Game time since start in seconds (scaled).
  static float time();
  static double timeAsDouble();
  /// Real time since start in seconds, advanced by the capped frame time.
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  /// Real seconds since the Runtime started, uncapped.
  static double realtimeSinceStartup();
  /// The scale set by SetTimeScale; a pause request does not change it.
  static float timeScale();
  /// Slows or speeds game time; negative values are treated as 0. Blocking screens
  /// take a PauseRequest instead of setting 0.
  static void SetTimeScale(float scale);
  /// True while a PauseRequest lives: deltaTime is 0 from the next frame on.
  static bool paused();
  static std::int64_t frameCount();
  /// True while FixedUpdate and the physics step run.
  static bool inFixedTimeStep();

  /// The wall clock: UTC now, through a clock tests can set.
  static DateTime UtcNow();
  /// The wall clock in local time.
  static DateTime Now();
  /// Replaces the wall clock (tests). An empty function restores the system clock.
  static void SetClock(std::function<DateTime()> utcNow);
  /// Freezes the wall clock at `utc` (tests).
  static void SetUtcNow(DateTime utc);

 private:
  friend class Runtime;
  struct State;
  static State& Mutable();
  // The Runtime's side: advance the clocks for a frame of `realSeconds`.
  static void AdvanceFrame(double realSeconds);
  static void BeginFixedStep();
  static void EndFixedStep();
};

}  // namespace engine
