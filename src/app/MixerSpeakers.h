#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSync.h"
#include "engine/audio/SoundBank.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace app {

/// The window's sound: SDL_mixer on the default audio device, playing every clip of the
/// sound bank, effects and music (synthesised once when it opens), as the game's audio
/// sources say. Only the
/// windowed run opens one; headless runs and tests stay silent and never touch a device.
class MixerSpeakers : private engine::AudioDevice {
 public:
  /// Opens the device and synthesises `bank`; without an audio device (none in the
  /// machine, or SDL cannot open it) logs one line and returns null: the game runs silent.
  static std::unique_ptr<MixerSpeakers> Open(const engine::SoundBank& bank);
  ~MixerSpeakers() override;
  MixerSpeakers(const MixerSpeakers&) = delete;
  MixerSpeakers& operator=(const MixerSpeakers&) = delete;

  /// Brings the speakers in line with what the loaded scenes play; once a frame, after
  /// the Runtime's step.
  void Follow();

 private:
  MixerSpeakers() = default;
  void Synthesise(const engine::SoundBank& bank);

  Handle Start(std::string_view clip, float offsetSeconds, bool loop, float volume) override;
  void Stop(Handle sound) override;
  void SetVolume(Handle sound, float volume) override;
  void SetPaused(Handle sound, bool paused) override;
  /// The channel still playing `sound`, or -1.
  int ChannelOf(Handle sound) const;

  std::map<std::string, std::vector<std::int16_t>, std::less<>> _pcm;
  /// Per channel: the chunk it plays (a view into _pcm) and the handle of that start.
  std::vector<Mix_Chunk> _chunks;
  std::vector<Handle> _owners;
  std::unordered_map<Handle, int> _channels;
  Handle _nextHandle = 1;
  engine::AudioSync _sync{*this};
};

}  // namespace app
