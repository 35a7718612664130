#include "SampleStats.h"
#include "engine/audio/SoundBankLoader.h"
#include "engine/audio/SoundSynthesiser.h"
#include "engine/data/DataDocument.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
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

    start = Clock::now();
    std::vector<std::int16_t> bare(samples);
    const double step = 2.0 * std::numbers::pi * 440.0 / engine::SoundSynthesiser::kSampleRate;
    for (std::size_t i = 0; i < samples; ++i)
      bare[i] = static_cast<std::int16_t>(std::lround(std::sin(step * static_cast<double>(i)) * 32767.0));
    benchmark::DoNotOptimize(bare.data());
    bareTimes.push_back(MillisSince(start));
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

}  // namespace
