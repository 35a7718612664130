#pragma once

#include "engine/audio/SoundDesign.h"
#include "engine/audio/SoundLayer.h"

#include <vector>

namespace engine {

/// One layer of an instrument: a sound layer whose pitch follows the note played.
struct VoiceLayer {
  /// Timbre and envelope; its frequencies are set per note.
  SoundLayer sound;
  /// Hertz the layer always plays at (a drum's noise); 0 follows the note.
  float fixedFrequency = 0.0f;
  /// Times the note's pitch (2 an octave up).
  float pitch = 1.0f;
  /// The pitch each play glides to, times the one it starts at (1: none).
  float slide = 1.0f;
};

/// An instrument of the music: a few synthesiser layers played at each note's pitch.
struct MusicVoice {
  std::vector<VoiceLayer> layers;
  /// The sustain lasts as long as the note (a pad, a bass); otherwise each note plays
  /// the layers' own envelope whatever its length (a pluck, a drum).
  bool hold = false;

  /// The sound of one note at `frequency` hertz lasting `seconds`.
  SoundDesign Note(double frequency, double seconds) const;
};

}  // namespace engine
