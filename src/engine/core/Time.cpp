/*
 * Keeps one process-wide set of clocks, which the getters read and the Runtime moves forward.
 * AdvanceFrame derives the frame's deltas once, then adds them to the running totals. The
 * fixed-step pair swaps deltaTime for the step's length and back, leaving the totals alone. The
 * wall clock is separate and ignores pause and scale.
 */
#include "engine/core/Time.h"

#include "engine/core/PauseRequest.h"
#include "engine/core/ProcessWide.h"

#include <algorithm>
#include <chrono>

namespace engine {

struct Time::State {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  // Totals are doubles so that small frame times still add up after hours; the float getters round
  // only the returned copy.
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  float timeScale = 1;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
  float frameDeltaTime = 0;  // deltaTime outside the fixed step, restored after it
  std::function<DateTime()> clock;
};

Time::State& Time::Mutable() {
  static State state;
  // Assigning a fresh State also drops a replaced wall clock, the time scale and changed step
  // lengths.
  static const ProcessWideReset reset{[] { state = State{}; }};
  return state;
}

float Time::deltaTime() { return Mutable().deltaTime; }
float Time::unscaledDeltaTime() { return Mutable().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Mutable().fixedDeltaTime; }
// Zero or negative input becomes 0.0001, so the step stays positive.
void Time::SetFixedDeltaTime(float seconds) { Mutable().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::maximumDeltaTime() { return Mutable().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { Mutable().maximumDeltaTime = std::max(seconds, 0.0001f); }
float Time::time() { return static_cast<float>(Mutable().time); }
double Time::timeAsDouble() { return Mutable().time; }
float Time::unscaledTime() { return static_cast<float>(Mutable().unscaledTime); }
double Time::unscaledTimeAsDouble() { return Mutable().unscaledTime; }
double Time::realtimeSinceStartup() { return Mutable().realtime; }
float Time::timeScale() { return Mutable().timeScale; }
void Time::SetTimeScale(float scale) { Mutable().timeScale = std::max(scale, 0.0f); }
bool Time::paused() { return PauseRequest::AnyActive(); }
std::int64_t Time::frameCount() { return Mutable().frameCount; }
bool Time::inFixedTimeStep() { return Mutable().inFixedStep; }

void Time::AdvanceFrame(double realSeconds) {
  State& state = Mutable();
  realSeconds = std::max(realSeconds, 0.0);
  state.realtime += realSeconds;
  const double capped = std::min(realSeconds, static_cast<double>(state.maximumDeltaTime));
  state.unscaledDeltaTime = static_cast<float>(capped);
  // With a cap of 1/3 and a scale of 2, an unpaused 0.5 s frame adds 0.5 to realtime, about 0.333
  // to unscaledTime and 0.667 to time.
  state.deltaTime = paused() ? 0.0f : static_cast<float>(capped * state.timeScale);
  state.unscaledTime += capped;
  // Adds the rounded float, so game time equals the sum of the deltas that callers saw.
  state.time += state.deltaTime;
  ++state.frameCount;
}

// Must alternate with EndFixedStep: a second call in a row would save the fixed step over the
// frame's own delta.
void Time::BeginFixedStep() {
  State& state = Mutable();
  state.frameDeltaTime = state.deltaTime;
  state.deltaTime = state.fixedDeltaTime;
  state.inFixedStep = true;
}

void Time::EndFixedStep() {
  State& state = Mutable();
  state.deltaTime = state.frameDeltaTime;
  state.inFixedStep = false;
}

DateTime Time::UtcNow() {
  const State& state = Mutable();
  // An empty function tests false and falls through to the system clock.
  if (state.clock) return state.clock();
  return DateTime::FromSystemClock(std::chrono::system_clock::now(), DateTime::Kind::Utc);
}

DateTime Time::Now() { return UtcNow().ToLocalTime(); }

void Time::SetClock(std::function<DateTime()> utcNow) { Mutable().clock = std::move(utcNow); }

void Time::SetUtcNow(DateTime utc) {
  Mutable().clock = [utc] { return utc; };
}

}  // namespace engine
