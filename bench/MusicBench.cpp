#include "BareSine.h"
#include "SampleStats.h"
#include "engine/audio/MusicSequencer.h"
#include "engine/audio/SoundBankLoader.h"
#include "engine/audio/SoundSynthesiser.h"
#include "engine/data/DataDocument.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

engine::SoundBank ShippedBank() {
  const auto document = engine::DataDocument::FromFile(REEFBAR_DATA_DIR "/sounds.json", "data/sounds.json");
  return engine::LoadSoundBank(document->Root());
}

template <class T>
void Put(std::ofstream& out, T value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof(value));
}

/// A mono 16-bit PCM WAV file, to listen to a loop outside the game.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm) {
  constexpr std::uint32_t kRate = engine::SoundSynthesiser::kSampleRate;
  const auto bytes = static_cast<std::uint32_t>(pcm.size() * sizeof(std::int16_t));
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  Put<std::uint32_t>(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put<std::uint32_t>(out, 16);
  Put<std::uint16_t>(out, 1);  // PCM
  Put<std::uint16_t>(out, 1);  // mono
  Put<std::uint32_t>(out, kRate);
  Put<std::uint32_t>(out, kRate * 2);
  Put<std::uint16_t>(out, 2);
  Put<std::uint16_t>(out, 16);
  out.write("data", 4);
  Put<std::uint32_t>(out, bytes);
  out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(bytes));
}

double Dbfs(double level) { return level > 0.0 ? 20.0 * std::log10(level / 32767.0) : -200.0; }

// Every music loop of the shipped bank rendered, as the window does once at start, against
// a bare baseline in the same run: the same number of samples of one plain sine. Each loop
// is also written to a WAV in the temp directory (its path goes to stdout) with its peak
// and RMS in dB of full scale, and the step across its join against its largest step
// anywhere (at most 1: the loop joins without a click).
void BM_RenderMusic(benchmark::State& state) {
  const engine::SoundBank bank = ShippedBank();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "reefbar-music";
  std::filesystem::create_directories(folder);
  for (const auto& [name, track] : bank.Tracks()) {
    const auto pcm = engine::MusicSequencer::Render(track);
    double peak = 0.0;
    double squares = 0.0;
    int largestStep = 0;
    for (std::size_t i = 0; i < pcm.size(); ++i) {
      const double sample = pcm[i];
      peak = std::max(peak, std::abs(sample));
      squares += sample * sample;
      if (i > 0) largestStep = std::max(largestStep, std::abs(pcm[i] - pcm[i - 1]));
    }
    const std::filesystem::path file = folder / (name + ".wav");
    WriteWav(file, pcm);
    std::printf("%s: %.1f s, %d bars\n", file.c_str(), track.length, track.bars);
    state.counters[name + "_seconds"] = track.length;
    state.counters[name + "_peak_dbfs"] = Dbfs(peak);
    state.counters[name + "_rms_dbfs"] = Dbfs(std::sqrt(squares / static_cast<double>(pcm.size())));
    state.counters[name + "_join_step"] =
        static_cast<double>(std::abs(pcm.front() - pcm.back())) / std::max(largestStep, 1);
  }

  std::size_t samples = 0;
  std::vector<double> musicTimes;
  std::vector<double> bareTimes;
  for (auto _ : state) {
    const auto start = Clock::now();
    samples = 0;
    for (const auto& [name, track] : bank.Tracks()) {
      const auto pcm = engine::MusicSequencer::Render(track);
      samples += pcm.size();
      benchmark::DoNotOptimize(pcm.data());
    }
    musicTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    bareTimes.push_back(bench::BareSineMillis(samples));
  }
  const double musicMedian = bench::Median(musicTimes);
  const double bareMedian = bench::Median(bareTimes);
  state.counters["tracks"] = static_cast<double>(bank.Tracks().size());
  state.counters["audio_seconds"] = static_cast<double>(samples) / engine::SoundSynthesiser::kSampleRate;
  state.counters["music_median_ms"] = musicMedian;
  state.counters["music_p95_ms"] = bench::Percentile(musicTimes, 0.95);
  state.counters["bare_sine_median_ms"] = bareMedian;
  state.counters["ratio"] = musicMedian / bareMedian;
}
BENCHMARK(BM_RenderMusic)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
