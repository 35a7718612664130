#pragma once

#include "engine/audio/MusicTrack.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Renders a music track to one seamless loop of mono 16-bit PCM at the synthesiser's
/// rate: each note is synthesised from its voice and laid in at its time, and what
/// rings on past the loop's end comes round again at its top, so the loop joins
/// without a click. Pure and deterministic.
class MusicSequencer {
 public:
  /// Every loop peaks at this share of full scale, so the tracks sound equally loud
  /// and leave the speakers' mix room.
  static constexpr double kPeak = 0.8;

  /// round(track.length * sample rate) samples.
  static std::vector<std::int16_t> Render(const MusicTrack& track);
};

}  // namespace engine
