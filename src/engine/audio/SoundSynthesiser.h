#pragma once

#include "engine/audio/SoundDesign.h"

#include <cstdint>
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
};

}  // namespace engine
