#pragma once

#include "engine/audio/SoundBank.h"
#include "engine/data/DataNode.h"

namespace engine {

/// Reads the sound bank (data/sounds.json); throws DataError naming the file, the JSON
/// path and the problem. Format:
/// { "sounds": { "<clip name>": { "about": "what it sounds like", "length": 1.2,
///     "layers": [ { "wave": "square|saw|sine|triangle|noise", "frequency": 440,
///                   "slideTo": 220, "attack": 0.01, "sustain": 0.1, "decay": 0.2,
///                   "volume": 0.8, "duty": 0.5, "vibrato": { "depth": 1, "rate": 6 },
///                   "lowPass": 3000, "start": 0, "repeat": 3, "every": 0.2,
///                   "repeatPitch": 1.1 } ] } } }
/// Only "wave" and "frequency" are required in a layer; times in seconds, frequencies
/// in hertz, vibrato depth in semitones. The file's "voices" and "music" are read by
/// LoadMusic, which leaves out a broken track rather than failing the file.
SoundBank LoadSoundBank(const DataNode& root);

}  // namespace engine
