#pragma once

#include "engine/audio/SoundSynthesiser.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace bench {

/// Milliseconds to fill `samples` of 16-bit PCM with one plain 440 Hz sine: the bare
/// baseline any synthesis of that much audio is measured against.
inline double BareSineMillis(std::size_t samples) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::int16_t> bare(samples);
  const double step = 2.0 * std::numbers::pi * 440.0 / engine::SoundSynthesiser::kSampleRate;
  for (std::size_t i = 0; i < samples; ++i)
    bare[i] = static_cast<std::int16_t>(std::lround(std::sin(step * static_cast<double>(i)) * 32767.0));
  benchmark::DoNotOptimize(bare.data());
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
