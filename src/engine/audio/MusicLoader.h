#pragma once

#include "engine/audio/SoundBank.h"
#include "engine/data/DataNode.h"

namespace engine {

/// Reads the music of data/sounds.json into `bank`: the instruments under "voices" and
/// the tracks under "music". Format:
/// { "voices": { "<voice>": { "about": "...", "hold": true,
///       "layers": [ { "wave": "triangle", "octave": -1, "detune": 0.1, "slide": -12,
///                     "frequency": 8000, "start": 0, ...the timbre of a sound layer } ] } },
///   "music": { "<clip name>": { "about": "...", "tempo": 96, "beatsPerBar": 4,
///       "parts": [ { "voice": "<voice>", "volume": 0.5,
///                    "pattern": "C4/8 E4 G4 - | ..." or [ "line", "line" ] } ] } } }
/// Pitch follows the note played, "octave" and "detune" (semitones) above it, gliding
/// "slide" semitones over each play; a "frequency" fixes it in hertz instead (a drum's
/// noise). A "hold" voice sustains each note for its length. Tempo counts quarter notes
/// a minute. The loop is the longest part rounded up to whole bars; a shorter part
/// repeats, so its whole bars must divide the loop's. Patterns: see MusicPattern.
///
/// Music is the one optional part of the data: a broken voice or track (a bad note name,
/// an unknown voice, an empty pattern, ...) is logged as an error naming the file, the
/// path and the problem, and left out, and the game plays on without it.
void LoadMusic(const DataNode& root, SoundBank& bank);

}  // namespace engine
