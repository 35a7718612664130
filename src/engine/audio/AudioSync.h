#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/PlayingSound.h"

#include <map>
#include <span>
#include <string>

namespace engine {

/// Keeps an audio device playing what the logic plays: each frame it compares the
/// sounds playing now with those of the frame before and starts, stops, re-levels,
/// pauses or restarts the device's sounds to match. A sound starts at the top, or where
/// the logic is when that is more than a tenth of a second in. It only follows the logic, never
/// changes it, so the game behaves the same with or without a device.
class AudioSync {
 public:
  /// `device` outlives this object.
  explicit AudioSync(AudioDevice& device) : _device(device) {}
  ~AudioSync();
  AudioSync(const AudioSync&) = delete;
  AudioSync& operator=(const AudioSync&) = delete;

  /// Matches the device to `playing`, the sounds the logic has playing this frame.
  void Apply(std::span<const PlayingSound> playing);
  /// Stops everything this object started.
  void StopAll();

 private:
  struct Started {
    AudioDevice::Handle handle = AudioDevice::kNoSound;
    std::string clip;
    std::uint64_t playCount = 0;
    float volume = 0.0f;
    bool paused = false;
  };

  AudioDevice& _device;
  std::map<SoundKey, Started> _started;
};

}  // namespace engine
