/*
 * Keeps volume parameters in a map whose names are fixed at construction. SetFloat and GetFloat
 * work on full parameter names, while GroupGain adds the suffix to a group name and converts the
 * level to a gain.
 */
#include "engine/media/AudioMixer.h"

#include "engine/core/ProcessWide.h"
#include "engine/math/Mathf.h"
#include "engine/media/AudioLevels.h"

namespace engine {

namespace {

constexpr std::string_view kVolumeSuffix = "Volume";

AudioMixer& MainMixer() {
  static AudioMixer mixer;
  return mixer;
}

// Assigns in place, so references obtained from Main stay valid across a reset.
const ProcessWideReset kReset{[] { MainMixer() = AudioMixer(); }};

}  // namespace

AudioMixer::AudioMixer() {
  for (std::string_view group : {kSoundsGroup, kMusicGroup, kUIGroup})
    _parameters.emplace(std::string(group) + std::string(kVolumeSuffix), 0.0f);
}

AudioMixer& AudioMixer::Main() { return MainMixer(); }

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  const auto found = _parameters.find(name);
  if (found == _parameters.end()) return false;
  found->second = Mathf::Clamp(decibels, kSilenceDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  const auto found = _parameters.find(name);
  if (found == _parameters.end()) return false;
  decibels = found->second;
  return true;
}

float AudioMixer::GroupGain(std::string_view group) const {
  float decibels = 0.0f;
  // A group "Music" reads "MusicVolume"; at -20 dB the gain is 0.1.
  if (!GetFloat(std::string(group) + std::string(kVolumeSuffix), decibels)) return 1.0f;
  return DecibelToLinear(decibels);
}

}  // namespace engine
