#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// What plays sounds on real speakers, as AudioSync drives it. Handles identify one
/// start of one sound; a handle whose sound has ended or was replaced is ignored.
class AudioDevice {
 public:
  using Handle = std::uint64_t;
  /// Never a handle of a started sound.
  static constexpr Handle kNoSound = 0;

  virtual ~AudioDevice() = default;

  /// Starts `clip` `offsetSeconds` in, looping to its start when `loop`, at linear
  /// gain `volume` (0..1); kNoSound when it cannot (unknown clip, no free channel).
  virtual Handle Start(std::string_view clip, float offsetSeconds, bool loop, float volume) = 0;
  virtual void Stop(Handle sound) = 0;
  virtual void SetVolume(Handle sound, float volume) = 0;
  virtual void SetPaused(Handle sound, bool paused) = 0;
};

}  // namespace engine
