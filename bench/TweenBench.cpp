#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/TestRuntime.h"

#include <benchmark/benchmark.h>

namespace {

// One frame of N running tweens on transforms, half of them as steps of two-step
// sequences; everything loops forever so the set stays the same between iterations.
void BM_TweenFrame(benchmark::State& state) {
  test::TestRuntime engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count / 2; ++i) {
    auto& transform = engine::CreateGameObject("single").transform();
    engine::Tweens::LocalMove(transform, engine::Vector3(1, 2, 3), 10.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (int i = 0; i < count / 4; ++i) {
    auto& transform = engine::CreateGameObject("sequenced").transform();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalMoveX(transform, 5.0f, 4.0f))
        .Join(engine::Tweens::Scale(transform, 2.0f, 4.0f))
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine.StepFrames(1);
  for (auto _ : state) engine.runtime().Step(1.0 / 60.0);
  state.counters["ns_per_tween"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Creating and finishing short tweens: the pool's reuse of slots.
void BM_TweenChurn(benchmark::State& state) {
  test::TestRuntime engine;
  auto& transform = engine::CreateGameObject("churn").transform();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) engine::Tweens::LocalMoveY(transform, 1.0f, 0.01f);
    engine.runtime().Step(1.0 / 60.0);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
