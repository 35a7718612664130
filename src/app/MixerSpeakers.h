#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSync.h"
#include "engine/audio/SoundBank.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace app {

/// The window's sound: SDL_mixer on the default audio device, playing every clip of the
/// sound bank as the game's audio sources say: the effects synthesised once when it
/// opens, the music loops rendered meanwhile on a worker thread (a loop asked for
/// before it is ready starts from its top once it is). Only the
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
  /// Starts rendering the bank's music tracks on a worker.
  void RenderMusic(const engine::SoundBank& bank);
  /// Takes the rendered music once the worker is done, and starts what waited for it.
  void CollectMusic();
  /// Plays `pcm` for `handle` on a free channel; the channel, or -1 when none is free.
  int PlayOnFreeChannel(Handle handle, const std::vector<std::int16_t>& pcm, float offsetSeconds, bool loop,
                        float volume);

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

  struct RenderedMusic {
    std::map<std::string, std::vector<std::int16_t>, std::less<>> pcm;
    std::size_t samples = 0;
    double milliseconds = 0.0;
  };
  /// A start whose clip is still rendering, as the logic last set it.
  struct PendingStart {
    std::string clip;
    bool loop;
    float volume;
    bool paused;
  };
  std::future<RenderedMusic> _music;
  /// The tracks the worker is rendering, until they are collected.
  std::set<std::string, std::less<>> _musicNames;
  std::map<Handle, PendingStart> _pending;
  Handle _nextHandle = 1;
  engine::AudioSync _sync{*this};
};

}  // namespace app
