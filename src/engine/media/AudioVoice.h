#pragma once

#include "engine/media/AudioClip.h"

#include <cstdint>

namespace engine {

/// A one-shot sound an AudioSource plays over its own clip; it ends with its clip.
struct AudioVoice {
  AudioClip clip;
  /// Multiplies the source's volume.
  float volumeScale = 1.0f;
  /// Seconds played so far.
  float time = 0.0f;
  /// Unique within the Runtime, so the backend can tell voices apart between frames.
  std::uint64_t id = 0;
};

}  // namespace engine
