/*
 * Renders layered sounds to samples in two stages that callers can also use apart: Mix sums the
 * layers as doubles, and ToPcm scales the sum to 16 bits. Mix brings each layer into range and
 * hands every repeat to AddPlay, which runs oscillator, low-pass and envelope sample by sample.
 * The noise seeds start from a constant, so the same design gives the same samples each time.
 */
#include "engine/audio/SoundSynthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kRate = SoundSynthesiser::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kMinFrequency = 1.0f;
constexpr float kMaxFrequency = static_cast<float>(kRate / 2.0);

int SampleAt(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

/// The layer with every value brought into the range the renderer relies on.
SoundLayer Sanitised(SoundLayer layer) {
  layer.frequency = std::clamp(layer.frequency, kMinFrequency, kMaxFrequency);
  layer.slideTo = std::clamp(layer.slideTo, kMinFrequency, kMaxFrequency);
  layer.attack = std::max(layer.attack, 0.0f);
  layer.sustain = std::max(layer.sustain, 0.0f);
  layer.decay = std::max(layer.decay, 0.0f);
  layer.volume = std::clamp(layer.volume, 0.0f, 1.0f);
  layer.duty = std::clamp(layer.duty, 0.01f, 0.99f);
  layer.vibratoDepth = std::max(layer.vibratoDepth, 0.0f);
  layer.vibratoRate = std::max(layer.vibratoRate, 0.0f);
  layer.lowPass = std::clamp(layer.lowPass, 0.0f, kMaxFrequency);
  layer.start = std::max(layer.start, 0.0f);
  layer.repeat = std::max(layer.repeat, 1);
  layer.every = std::max(layer.every, 0.0f);
  layer.repeatPitch = std::max(layer.repeatPitch, 0.01f);
  return layer;
}

/// Linear rise, full level, then a quadratic fall, which sounds more natural than a ramp.
double Envelope(const SoundLayer& layer, double t) {
  // With no attack this test fails at t = 0, so the division never sees a zero.
  if (t < layer.attack) return t / layer.attack;
  const double decayStart = static_cast<double>(layer.attack) + layer.sustain;
  if (t < decayStart) return 1.0;
  if (layer.decay <= 0.0f) return 0.0;
  // Halfway through the decay `left` is 0.5 and the level 0.25.
  const double left = 1.0 - (t - decayStart) / layer.decay;
  return left > 0.0 ? left * left : 0.0;
}

/// A small xorshift generator: the noise of a layer is the same on every render.
class NoiseSource {
 public:
  // A zero state would stay zero for good, so the lowest bit is forced on.
  explicit NoiseSource(std::uint32_t seed) : _state(seed | 1u) {}
  double Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // The state runs from 1 to 2^32 - 1, which maps to just above -1 up to 1.
    return static_cast<double>(_state) / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t _state;
};

/// sin(2 pi phase) for a phase in [0, 1), from a table: the music's long notes spend most
/// of their time here, and the table is within 1e-6 of the true sine, far below hearing.
double Sine(double phase) {
  constexpr int kSize = 4096;
  // The extra last entry lets `index + 1` be read for the final interval. A phase of 0.25 falls on
  // entry 1024, where the sine is 1.
  static const std::array<double, kSize + 1> table = [] {
    std::array<double, kSize + 1> values{};
    for (int i = 0; i <= kSize; ++i) values[static_cast<std::size_t>(i)] = std::sin(kTwoPi * i / kSize);
    return values;
  }();
  const double at = phase * kSize;
  const auto index = std::min(static_cast<std::size_t>(at), std::size_t{kSize - 1});
  const double within = at - static_cast<double>(index);
  return table[index] + within * (table[index + 1] - table[index]);
}

double Oscillator(const SoundLayer& layer, double phase, double noise) {
  switch (layer.wave) {
    case Waveform::Square: return phase < layer.duty ? 1.0 : -1.0;
    case Waveform::Saw: return 2.0 * phase - 1.0;
    case Waveform::Sine: return Sine(phase);
    case Waveform::Triangle: return 4.0 * std::abs(phase - 0.5) - 1.0;
    case Waveform::Noise: return noise;
  }
  return 0.0;
}

/// Adds one play of `layer` (at `pitch` times its frequencies) from sample `first` on.
void AddPlay(const SoundLayer& layer, double pitch, int first, std::uint32_t seed, std::vector<double>& mix) {
  const int count = SampleAt(layer.PlayLength());
  if (count <= 0) return;
  // Clamped again because `pitch` can carry a repeat out of the range Sanitised set; `from` must
  // also stay above zero for the ratio below.
  const double from = std::clamp(layer.frequency * pitch, 1.0, kRate / 2.0);
  const double to = std::clamp(layer.slideTo * pitch, 1.0, kRate / 2.0);
  // An exponential glide: the same musical interval per second, ending exactly at `to`.
  const double glide = std::pow(to / from, 1.0 / count);
  // A factor of 1 makes the filter output follow the oscillator exactly.
  const double filter = layer.lowPass > 0.0f ? 1.0 - std::exp(-kTwoPi * layer.lowPass / kRate) : 1.0;
  // Semitones become octaves for exp2: a depth of 12 gives 1, swinging the pitch between half and
  // double.
  const double vibrato = layer.vibratoDepth / 12.0;
  NoiseSource random(seed);
  double noise = random.Next();
  double frequency = from;
  double phase = 0.0;
  double filtered = 0.0;
  // Start and length are rounded separately from the mix's total, so a play's end can fall past
  // the buffer.
  const int last = std::min(first + count, static_cast<int>(mix.size()));
  for (int i = first; i < last; ++i) {
    const double t = (i - first) / kRate;
    const double raw = Oscillator(layer, phase, noise);
    filtered += filter * (raw - filtered);
    mix[static_cast<std::size_t>(i)] += filtered * Envelope(layer, t) * layer.volume;

    double step = frequency;
    if (vibrato > 0.0) step *= std::exp2(vibrato * Sine(std::fmod(layer.vibratoRate * t, 1.0)));
    phase += step / kRate;
    // Wrapping keeps the phase in [0, 1), as Oscillator and Sine need; floor also covers a step of
    // more than one period. Noise holds its value until the phase wraps, which is how frequency
    // sets its redraw rate.
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      noise = random.Next();
    }
    frequency *= glide;
  }
}

}  // namespace

std::vector<std::int16_t> SoundSynthesiser::Render(const SoundDesign& design) { return ToPcm(Mix(design), 1.0, false); }

std::vector<double> SoundSynthesiser::Mix(const SoundDesign& design) {
  std::vector<double> mix(static_cast<std::size_t>(std::max(SampleAt(design.Length()), 0)), 0.0);
  std::uint32_t seed = 0x2545F491u;
  for (const SoundLayer& given : design.layers) {
    const SoundLayer layer = Sanitised(given);
    double pitch = 1.0;
    for (int play = 0; play < layer.repeat; ++play) {
      // Moved on for each play, so repeats of a noise layer do not share a seed.
      seed = seed * 1664525u + 1013904223u;
      AddPlay(layer, pitch, SampleAt(layer.start + static_cast<double>(play) * layer.every), seed, mix);
      // The factor compounds: a `repeatPitch` of 1.5 plays at 1, 1.5 and 2.25 times the pitch.
      pitch *= layer.repeatPitch;
    }
  }
  return mix;
}

std::vector<std::int16_t> SoundSynthesiser::ToPcm(std::span<const double> mix, double peak, bool normalise) {
  double loudest = 0.0;
  for (double value : mix) loudest = std::max(loudest, std::abs(value));
  const double target = std::clamp(peak, 0.0, 1.0);
  // A mix louder than the target is always turned down, but a quieter one is raised only when
  // normalising: a loudest value of 0.4 with a peak of 0.8 is doubled. Silence keeps a scale of 1,
  // avoiding a division by zero.
  const double scale = loudest > target || (normalise && loudest > 0.0) ? target / loudest : 1.0;
  std::vector<std::int16_t> samples(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i)
    samples[i] = static_cast<std::int16_t>(std::clamp(std::lround(mix[i] * scale * 32767.0), -32767L, 32767L));
  return samples;
}

}  // namespace engine
