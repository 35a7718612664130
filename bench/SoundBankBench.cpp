#include "BareSine.h"
#include "SampleStats.h"
#include "engine/audio/AudioSync.h"
#include "engine/audio/PlayingSounds.h"
#include "engine/audio/SoundBankLoader.h"
#include "engine/audio/SoundSynthesiser.h"
#include "engine/data/DataDocument.h"
#include "shell/SceneIndexConsts.h"
#include "support/GameDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The whole shipped sound bank synthesised, as the window does once at start, against a
// bare baseline in the same run: the same number of samples of one plain sine.
void BM_SynthesiseSoundBank(benchmark::State& state) {
  const auto document = engine::DataDocument::FromFile(REEFBAR_DATA_DIR "/sounds.json", "data/sounds.json");
  const engine::SoundBank bank = engine::LoadSoundBank(document->Root());
  std::size_t samples = 0;
  std::vector<double> bankTimes;
  std::vector<double> bareTimes;
  for (auto _ : state) {
    auto start = Clock::now();
    samples = 0;
    for (const auto& [name, design] : bank.Designs()) {
      const auto pcm = engine::SoundSynthesiser::Render(design);
      samples += pcm.size();
      benchmark::DoNotOptimize(pcm.data());
    }
    bankTimes.push_back(MillisSince(start));

    bareTimes.push_back(bench::BareSineMillis(samples));
  }
  const double bankMedian = bench::Median(bankTimes);
  const double bareMedian = bench::Median(bareTimes);
  state.counters["sounds"] = static_cast<double>(bank.Designs().size());
  state.counters["audio_seconds"] = static_cast<double>(samples) / engine::SoundSynthesiser::kSampleRate;
  state.counters["bank_median_ms"] = bankMedian;
  state.counters["bank_p95_ms"] = bench::Percentile(bankTimes, 0.95);
  state.counters["bare_sine_median_ms"] = bareMedian;
  state.counters["ratio"] = bankMedian / bareMedian;
}
BENCHMARK(BM_SynthesiseSoundBank)->Iterations(30)->Unit(benchmark::kMillisecond);

/// Takes every start and forgets it: what is left is the cost of following the sources.
class NullDevice : public engine::AudioDevice {
 public:
  Handle Start(std::string_view, float, bool, float) override { return ++_next; }
  void Stop(Handle) override {}
  void SetVolume(Handle, float) override {}
  void SetPaused(Handle, bool) override {}

 private:
  Handle _next = 0;
};

// What the window adds to each frame of the first dive: reading every audio source and
// matching the device, against the frame's own step in the same run.
void BM_FollowTheDiveSources(benchmark::State& state) {
  test::GameDriver game;
  game.Start();
  game.RunSeconds(0.2);
  game.Tap(test::GameDriver::T("consent_accept"));
  if (!game.WaitForScene(game::SceneIndexConsts::DIVE)) throw std::runtime_error("no dive");
  game.RunSeconds(4.5);
  NullDevice device;
  engine::AudioSync sync(device);
  std::vector<double> follows;
  std::vector<double> steps;
  for (auto _ : state) {
    auto start = Clock::now();
    game.RunFrames(1);
    steps.push_back(MillisSince(start) * 1000.0);
    start = Clock::now();
    sync.Apply(engine::CollectPlayingSounds());
    follows.push_back(MillisSince(start) * 1000.0);
  }
  state.counters["follow_median_us"] = bench::Median(follows);
  state.counters["step_median_us"] = bench::Median(steps);
  state.counters["follow_over_step"] = bench::Median(follows) / bench::Median(steps);
}
BENCHMARK(BM_FollowTheDiveSources)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
