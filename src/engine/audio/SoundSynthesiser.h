#pragma once

#include "engine/audio/SoundDesign.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Turns a sound design into mono 16-bit PCM at kSampleRate. Pure and deterministic:
/// the same design always gives the same samples (noise comes from a fixed seed).
class SoundSynthesiser {
 public:
  static constexpr int kSampleRate = 44100;

  /// The samples of `design`, round(Length() * kSampleRate) of them. Layers are summed;
  /// a mix louder than full scale is scaled down as a whole rather than clipped.
  static std::vector<std::int16_t> Render(const SoundDesign& design);

  /// The layers of `design` summed at full precision, before any scaling: what Render
  /// turns into PCM, and what the music sequencer places note by note.
  static std::vector<double> Mix(const SoundDesign& design);
  /// 16-bit PCM of `mix`, scaled so that its peak is at most `peak` (0..1 of full scale);
  /// with `normalise` a quieter mix is also raised to `peak`.
  static std::vector<std::int16_t> ToPcm(std::span<const double> mix, double peak, bool normalise);
};

}  // namespace engine
