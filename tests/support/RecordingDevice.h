#pragma once

#include "engine/audio/AudioDevice.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// An audio device that writes down what it is asked to do, one line per call.
class RecordingDevice : public engine::AudioDevice {
 public:
  Handle Start(std::string_view clip, float offsetSeconds, bool loop, float volume) override {
    if (refused.contains(std::string(clip))) {
      calls.push_back(fmt::format("refused {}", clip));
      return kNoSound;
    }
    calls.push_back(fmt::format("start {} #{} at {:.2f}{} vol {:.2f}", clip, next, offsetSeconds, loop ? " loop" : "",
                                volume));
    return next++;
  }
  void Stop(Handle sound) override {
    if (sound != kNoSound) calls.push_back(fmt::format("stop #{}", sound));
  }
  void SetVolume(Handle sound, float volume) override { calls.push_back(fmt::format("volume #{} {:.2f}", sound, volume)); }
  void SetPaused(Handle sound, bool paused) override {
    calls.push_back(fmt::format("{} #{}", paused ? "pause" : "resume", sound));
  }
  /// The calls since the last Take.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  std::set<std::string> refused;

 private:
  Handle next = 1;
};

}  // namespace test
