#pragma once

#include "engine/audio/MusicTrack.h"
#include "engine/audio/SoundDesign.h"
#include "engine/media/AudioClip.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Every sound the game can play, by clip name, as designed in data/sounds.json: the
/// effects, and the music tracks the sequencer renders. The
/// bank is the one source of a clip's length: scenes make their clips with Clip(), so
/// what the logic times and what the speakers play cannot drift apart.
class SoundBank {
 public:
  /// Adds or replaces the design named `name`.
  void Add(std::string name, SoundDesign design);
  /// The design named `name`, or nullptr.
  const SoundDesign* Find(std::string_view name) const;
  const std::map<std::string, SoundDesign, std::less<>>& Designs() const { return _designs; }
  /// Adds or replaces the music track named `name`.
  void AddTrack(std::string name, MusicTrack track);
  /// The track named `name`, or nullptr.
  const MusicTrack* FindTrack(std::string_view name) const;
  const std::map<std::string, MusicTrack, std::less<>>& Tracks() const { return _tracks; }

  /// The clip of the sound or track `name`, as long as it (a track: one pass of its loop). A name the bank lacks is logged
  /// once per Runtime and gives a silent clip of length 0.
  AudioClip Clip(std::string_view name) const;

  /// The bank the game plays from; empty until the game's data loads, and again with
  /// each new Runtime.
  static const SoundBank& Current();
  static void SetCurrent(SoundBank bank);

 private:
  std::map<std::string, SoundDesign, std::less<>> _designs;
  std::map<std::string, MusicTrack, std::less<>> _tracks;
};

}  // namespace engine
