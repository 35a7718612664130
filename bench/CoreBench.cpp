/*
 * Measures the engine's per-frame overhead for user code that does no work: 10,000 empty Update
 * calls, then 10,000 coroutines that each wait for the next frame. Both benchmarks build their
 * objects, run one untimed frame and then time single steps of 1/60 s, dividing the time by the
 * count.
 */
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "support/TestRuntime.h"

#include <benchmark/benchmark.h>

namespace {

class EmptyBehaviour final : public engine::Behaviour {
 public:
  void Update() override {}
};

// One frame with N active behaviours whose Update does nothing.
void BM_FrameWithEmptyBehaviours(benchmark::State& state) {
  test::TestRuntime engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::CreateGameObject("b").AddComponent<EmptyBehaviour>();
  engine.StepFrames(1);
  for (auto _ : state) engine.runtime().Step(1.0 / 60.0);
  // The inverted rate is seconds per behaviour: a 50 µs frame over 10,000 of them gives 5e-9.
  state.counters["ns_per_behaviour"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithEmptyBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Waiter final : public engine::Behaviour {
 public:
  engine::Routine Loop() {
    while (true) co_await engine::NextFrame();
  }
};

// N coroutines, each resumed once per frame.
void BM_CoroutinesNextFrame(benchmark::State& state) {
  test::TestRuntime engine;
  const auto count = static_cast<int>(state.range(0));
  auto& holder = engine::CreateGameObject("holder");
  auto& waiter = holder.AddComponent<Waiter>();
  // All loops run on one behaviour, so the measured cost grows with coroutines, not objects.
  for (int i = 0; i < count; ++i) waiter.StartCoroutine(waiter.Loop());
  engine.StepFrames(1);
  for (auto _ : state) engine.runtime().Step(1.0 / 60.0);
  state.counters["ns_per_resume"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoroutinesNextFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
