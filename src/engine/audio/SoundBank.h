#pragma once

#include "engine/audio/SoundDesign.h"
#include "engine/media/AudioClip.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Every sound the game can play, by clip name, as designed in data/sounds.json. The
/// bank is the one source of a clip's length: scenes make their clips with Clip(), so
/// what the logic times and what the speakers play cannot drift apart.
class SoundBank {
 public:
  /// Adds or replaces the design named `name`.
  void Add(std::string name, SoundDesign design);
  /// The design named `name`, or nullptr.
  const SoundDesign* Find(std::string_view name) const;
  const std::map<std::string, SoundDesign, std::less<>>& Designs() const { return _designs; }

  /// The clip of the sound `name`, as long as the sound. A name the bank lacks is logged
  /// once per Runtime and gives a silent clip of length 0.
  AudioClip Clip(std::string_view name) const;

  /// The bank the game plays from; empty until the game's data loads, and again with
  /// each new Runtime.
  static const SoundBank& Current();
  static void SetCurrent(SoundBank bank);

 private:
  std::map<std::string, SoundDesign, std::less<>> _designs;
};

}  // namespace engine
