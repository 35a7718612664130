#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The game's audio mixer: one group per kind of sound, each with an exposed volume
/// parameter in decibels ("SoundsVolume", "MusicVolume", "UIVolume", all 0 dB at first).
/// Audio sources name their group; the backend plays them at the group's gain.
class AudioMixer {
 public:
  static constexpr std::string_view kSoundsGroup = "Sounds";
  static constexpr std::string_view kMusicGroup = "Music";
  static constexpr std::string_view kUIGroup = "UI";

  AudioMixer();

  /// The mixer every audio source plays through; back to 0 dB with each new Runtime.
  static AudioMixer& Main();

  /// Sets an exposed parameter, clamped to kSilenceDecibels..kMaxDecibels; false (and
  /// nothing changes) when no parameter has that name.
  bool SetFloat(std::string_view name, float decibels);
  /// Reads an exposed parameter into `decibels`; false, leaving it as it was, when no
  /// parameter has that name.
  bool GetFloat(std::string_view name, float& decibels) const;

  /// Linear gain of a group's volume parameter; 1 for a group without one (the master).
  float GroupGain(std::string_view group) const;

 private:
  std::map<std::string, float, std::less<>> _parameters;
};

}  // namespace engine
