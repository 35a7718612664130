/*
 * Renders small sound designs to 16-bit samples and judges them by measurement, with no stored
 * reference audio. Tone builds a layer of constant pitch, a test alters the fields it cares about,
 * and Peak or PitchBetween reduces the rendered samples to a level or a frequency. Sample
 * positions are derived from kRate.
 */
#include "engine/audio/SoundSynthesiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using engine::SoundDesign;
using engine::SoundLayer;
using engine::SoundSynthesiser;
using engine::Waveform;

constexpr int kRate = SoundSynthesiser::kSampleRate;

SoundLayer Tone(Waveform wave, float frequency, float attack, float sustain, float decay) {
  SoundLayer layer;
  layer.wave = wave;
  layer.frequency = frequency;
  layer.slideTo = frequency;
  layer.attack = attack;
  layer.sustain = sustain;
  layer.decay = decay;
  return layer;
}

// Widening to int before abs keeps -32768 representable, so a peak can be 32768. `to` is clamped
// to the sample count, and an empty range gives 0.
int Peak(const std::vector<std::int16_t>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  int peak = 0;
  for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak;
}

/// Pitch in hertz over samples [from, to), from the rising zero crossings.
double PitchBetween(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  std::size_t first = 0;
  std::size_t last = 0;
  int crossings = 0;
  // Starts one past `from` because a crossing needs the sample before it; `to` is not clamped, so
  // it must not exceed the sample count.
  for (std::size_t i = from + 1; i < to; ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0.0;
  // N crossings bound N - 1 periods: crossings at 100, 200 and 300 give 2 * kRate / 200, a period
  // of 100 samples.
  return (crossings - 1) * static_cast<double>(kRate) / static_cast<double>(last - first);
}

TEST(SoundSynthesiserTest, TheSoundLastsAsLongAsItsLatestLayerOrItsPaddedLength) {
  SoundLayer late = Tone(Waveform::Sine, 440, 0.01f, 0.1f, 0.2f);
  // Ends at 0.25 + 0.31 = 0.56 s, past the 0.1 s layer it is paired with.
  late.start = 0.25f;
  SoundLayer repeated = Tone(Waveform::Square, 440, 0.0f, 0.05f, 0.05f);
  repeated.repeat = 4;
  // Four plays start at 0, 0.3, 0.6 and 0.9 s; the last one takes 0.1 s and so ends at 1.0 s.
  repeated.every = 0.3f;
  const struct {
    const char* name;
    SoundDesign design;
    double seconds;
  } cases[] = {
      {"attack + sustain + decay", {{Tone(Waveform::Sine, 440, 0.01f, 0.1f, 0.2f)}, 0.0f}, 0.31},
      {"decay only", {{Tone(Waveform::Noise, 3000, 0.0f, 0.0f, 0.05f)}, 0.0f}, 0.05},
      {"a late layer sets the end", {{Tone(Waveform::Saw, 200, 0.0f, 0.1f, 0.0f), late}, 0.0f}, 0.56},
      {"the last repeat sets the end", {{repeated}, 0.0f}, 1.0},
      {"padding past the layers", {{repeated}, 1.2f}, 1.2},
      {"padding shorter than the layers is ignored", {{repeated}, 0.5f}, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.design.Length(), c.seconds, 1e-5) << c.name;
    EXPECT_EQ(SoundSynthesiser::Render(c.design).size(), static_cast<std::size_t>(std::lround(c.seconds * kRate)))
        << c.name;
  }
}

TEST(SoundSynthesiserTest, OutsideItsEnvelopeALayerIsExactlySilentEvenThroughTheLowPass) {
  // One beep lasts 0.005 + 0.05 + 0.02 = 0.075 s, so the two fill 0.1 to 0.175 s and 0.35 to 0.425
  // s. The silent windows after them open 1 ms late to stay clear of the boundary.
  SoundLayer beep = Tone(Waveform::Square, 880, 0.005f, 0.05f, 0.02f);
  beep.lowPass = 2000.0f;
  beep.start = 0.1f;
  beep.repeat = 2;
  beep.every = 0.25f;
  const auto samples = SoundSynthesiser::Render({{beep}, 1.0f});
  const auto at = [](double seconds) { return static_cast<std::size_t>(seconds * kRate); };
  EXPECT_EQ(Peak(samples, 0, at(0.1)), 0) << "before the start";
  EXPECT_GT(Peak(samples, at(0.1), at(0.175)), 10000) << "the first beep";
  EXPECT_EQ(Peak(samples, at(0.176), at(0.35)), 0) << "between the beeps: no filter tail, no leak";
  EXPECT_GT(Peak(samples, at(0.35), at(0.425)), 10000) << "the second beep";
  EXPECT_EQ(Peak(samples, at(0.426)), 0) << "the padded rest";
}

TEST(SoundSynthesiserTest, ALayerRisesThroughItsAttackAndFallsThroughItsDecay) {
  const auto samples = SoundSynthesiser::Render({{Tone(Waveform::Square, 500, 0.1f, 0.1f, 0.1f)}, 0.0f});
  const auto window = [&](double seconds) {
    const auto at = static_cast<std::size_t>(seconds * kRate);
    // One period of the 500 Hz tone: long enough to meet a full cycle, short enough that the
    // envelope hardly moves.
    return Peak(samples, at, at + kRate / 500);
  };
  EXPECT_NEAR(window(0.05), 32767 / 2, 1200) << "half way up the attack";
  EXPECT_EQ(window(0.15), 32767) << "the sustain is at full level";
  // A straight-line decay would still be at half level here, so this bound requires a faster early
  // fall.
  EXPECT_LT(window(0.25), 32767 / 3) << "well down the decay";
  EXPECT_LT(window(0.295), 400) << "at the end of the decay";
}

TEST(SoundSynthesiserTest, ALoudMixIsScaledDownNotClippedOrWrapped) {
  const SoundLayer square = Tone(Waveform::Square, 100, 0.0f, 0.1f, 0.0f);
  const auto loud = SoundSynthesiser::Render({{square, square, square}, 0.0f});
  EXPECT_EQ(Peak(loud), 32767);
  // The first half period of the square is high: a wrapped sum would read negative there.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kRate / 100 / 2); ++i) ASSERT_EQ(loud[i], 32767) << i;
  EXPECT_EQ(*std::min_element(loud.begin(), loud.end()), -32767);

  SoundLayer quiet = square;
  quiet.volume = 0.25f;
  // A mix that fits is left alone: 0.25 of full level stays near 8191 and is not raised to fill
  // the range.
  EXPECT_NEAR(Peak(SoundSynthesiser::Render({{quiet}, 0.0f})), 32767 / 4, 2) << "a quiet sound keeps its level";
}

TEST(SoundSynthesiserTest, ASlideGlidesFromItsPitchToItsTarget) {
  const struct {
    float from;
    float to;
  } slides[] = {{200.0f, 800.0f}, {900.0f, 150.0f}};
  for (const auto& slide : slides) {
    SoundLayer layer = Tone(Waveform::Sine, slide.from, 0.0f, 1.0f, 0.0f);
    layer.slideTo = slide.to;
    const auto samples = SoundSynthesiser::Render({{layer}, 0.0f});
    // 25 ms holds five periods at 200 Hz and nearly four at 150 Hz, enough crossings to measure,
    // yet is a fortieth of the slide, so the pitch drifts little within it.
    const std::size_t window = kRate / 40;
    EXPECT_NEAR(PitchBetween(samples, 0, window), slide.from, slide.from * 0.04) << slide.from << " to " << slide.to;
    EXPECT_NEAR(PitchBetween(samples, samples.size() - window, samples.size()), slide.to, slide.to * 0.04)
        << slide.from << " to " << slide.to;
  }
}

TEST(SoundSynthesiserTest, EachWaveSoundsAtItsPitchAndTheLowPassTamesABrightTone) {
  for (Waveform wave : {Waveform::Square, Waveform::Saw, Waveform::Sine, Waveform::Triangle}) {
    const auto samples = SoundSynthesiser::Render({{Tone(wave, 440, 0.0f, 0.2f, 0.0f)}, 0.0f});
    EXPECT_NEAR(PitchBetween(samples, 0, samples.size()), 440.0, 5.0) << static_cast<int>(wave);
  }
  SoundLayer bright = Tone(Waveform::Square, 6000, 0.0f, 0.1f, 0.0f);
  const int open = Peak(SoundSynthesiser::Render({{bright}, 0.0f}));
  bright.lowPass = 300.0f;
  EXPECT_LT(Peak(SoundSynthesiser::Render({{bright}, 0.0f})), open / 5);
}

TEST(SoundSynthesiserTest, NoiseIsTheSameOnEveryRenderAndVibratoMovesThePitch) {
  const SoundDesign noise{{Tone(Waveform::Noise, 8000, 0.0f, 0.1f, 0.0f)}, 0.0f};
  const auto first = SoundSynthesiser::Render(noise);
  EXPECT_EQ(first, SoundSynthesiser::Render(noise));
  // Two silent renders would also be equal, so the level is checked as well.
  EXPECT_GT(Peak(first), 16000);

  SoundLayer wobble = Tone(Waveform::Sine, 440, 0.0f, 1.0f, 0.0f);
  wobble.vibratoDepth = 2.0f;
  wobble.vibratoRate = 2.0f;
  const auto samples = SoundSynthesiser::Render({{wobble}, 0.0f});
  // A quarter of a vibrato period in, the pitch is at its highest: two semitones up.
  const std::size_t at = kRate / 8;
  // The 40 ms window is centred on that crest, where the pitch changes slowest; two semitones
  // above 440 Hz is about 494 Hz.
  EXPECT_NEAR(PitchBetween(samples, at - kRate / 50, at + kRate / 50), 440.0 * std::exp2(2.0 / 12.0), 12.0);
}

TEST(SoundSynthesiserTest, ValuesTheLoaderWouldRefuseNeitherCrashNorMisbehave) {
  SoundLayer broken = Tone(Waveform::Square, 0.0f, -1.0f, 0.05f, -0.2f);
  broken.slideTo = -50.0f;
  broken.volume = 7.0f;
  broken.repeat = -3;
  broken.every = -1.0f;
  broken.lowPass = -10.0f;
  broken.start = -2.0f;
  const auto samples = SoundSynthesiser::Render({{broken}, -1.0f});
  // Peak would report 32768 for the lowest 16-bit value, so this bound rules that value out.
  EXPECT_LE(Peak(samples), 32767);
  EXPECT_TRUE(SoundSynthesiser::Render({}).empty());
}

}  // namespace
