#include "engine/audio/AudioSync.h"

#include <cmath>
#include <set>

namespace engine {

namespace {

// Smaller level changes are inaudible; skipping them spares the device a call a frame.
constexpr float kVolumeStep = 0.005f;
// The logic has already run the frame a sound started in; starting that far in would
// cut its attack (a click). Later positions are real (a hold resumed part-way).
constexpr float kResumeAfter = 0.1f;

}  // namespace

AudioSync::~AudioSync() { StopAll(); }

void AudioSync::Apply(std::span<const PlayingSound> playing) {
  std::set<SoundKey> current;
  for (const PlayingSound& sound : playing) {
    current.insert(sound.key);
    auto found = _started.find(sound.key);
    const bool restarted =
        found != _started.end() && (found->second.clip != sound.clip || found->second.playCount != sound.playCount);
    if (restarted) {
      _device.Stop(found->second.handle);
      _started.erase(found);
      found = _started.end();
    }
    if (found == _started.end()) {
      // A paused start stays quiet until the logic resumes it.
      const float offset = sound.time > kResumeAfter ? sound.time : 0.0f;
      const AudioDevice::Handle handle = _device.Start(sound.clip, offset, sound.loop, sound.volume);
      if (handle != AudioDevice::kNoSound && sound.paused) _device.SetPaused(handle, true);
      _started.emplace(sound.key, Started{handle, sound.clip, sound.playCount, sound.volume, sound.paused});
      continue;
    }
    Started& started = found->second;
    if (started.handle == AudioDevice::kNoSound) continue;
    if (std::abs(started.volume - sound.volume) >= kVolumeStep || (sound.volume == 0.0f) != (started.volume == 0.0f)) {
      _device.SetVolume(started.handle, sound.volume);
      started.volume = sound.volume;
    }
    if (started.paused != sound.paused) {
      _device.SetPaused(started.handle, sound.paused);
      started.paused = sound.paused;
    }
  }
  for (auto it = _started.begin(); it != _started.end();) {
    if (current.contains(it->first)) {
      ++it;
      continue;
    }
    _device.Stop(it->second.handle);
    it = _started.erase(it);
  }
}

void AudioSync::StopAll() {
  for (const auto& [key, started] : _started) _device.Stop(started.handle);
  _started.clear();
}

}  // namespace engine
