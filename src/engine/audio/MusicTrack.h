#pragma once

#include "engine/audio/MusicVoice.h"

#include <cstddef>
#include <vector>

namespace engine {

/// One note of a track, placed in time.
struct MusicNote {
  /// Index into the track's voices.
  std::size_t voice = 0;
  /// Seconds from the top of the loop.
  double start = 0.0;
  double length = 0.0;
  double frequency = 440.0;
  /// The part's level, 0..1.
  float volume = 1.0f;
};

/// A looping piece of music, ready to render: its instruments, every note of one pass
/// and the loop's length, a whole number of bars. Built by LoadMusic.
struct MusicTrack {
  std::vector<MusicVoice> voices;
  std::vector<MusicNote> notes;
  /// Seconds one pass lasts.
  double length = 0.0;
  int bars = 0;
};

}  // namespace engine
