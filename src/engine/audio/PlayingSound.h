#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Which clip of which source: the source's id, and the one-shot voice's id (0 for the
/// source's own clip).
struct SoundKey {
  std::uint64_t source = 0;
  std::uint64_t voice = 0;

  friend auto operator<=>(const SoundKey&, const SoundKey&) = default;
};

/// One sound the logic has playing this frame, as the audio backend must reproduce it.
struct PlayingSound {
  SoundKey key;
  std::string clip;
  /// Linear gain, 0..1: source volume, voice scale and mixer group gain, 0 when muted.
  float volume = 1.0f;
  bool loop = false;
  bool paused = false;
  /// Seconds into the clip.
  float time = 0.0f;
  /// Changes when the source plays its clip again from the start.
  std::uint64_t playCount = 0;
};

}  // namespace engine
