/*
 * Mixes a track's notes into a buffer exactly one loop long, wrapping at its end, then scales the
 * sum to the common peak as PCM.
 */
#include "engine/audio/MusicSequencer.h"

#include "engine/audio/SoundSynthesiser.h"

#include <cmath>
#include <map>
#include <tuple>

namespace engine {

std::vector<std::int16_t> MusicSequencer::Render(const MusicTrack& track) {
  constexpr double kRate = SoundSynthesiser::kSampleRate;
  const auto total = static_cast<std::size_t>(std::max(std::lround(track.length * kRate), 0L));
  std::vector<double> mix(total, 0.0);
  // An empty loop must leave here, because the wrap below divides by `total`.
  if (total == 0) return {};
  // Loops repeat their figures, so each distinct note is synthesised once and reused.
  std::map<std::tuple<std::size_t, double, double>, std::vector<double>> rendered;
  for (const MusicNote& note : track.notes) {
    if (note.voice >= track.voices.size()) continue;
    auto [found, added] = rendered.try_emplace({note.voice, note.frequency, note.length});
    // Volume is left out of the key, as it is applied while mixing; equal notes at different
    // levels share one rendering.
    if (added) found->second = SoundSynthesiser::Mix(track.voices[note.voice].Note(note.frequency, note.length));
    const std::vector<double>& sound = found->second;
    std::size_t at = static_cast<std::size_t>(std::max(std::lround(note.start * kRate), 0L)) % total;
    for (double sample : sound) {
      mix[at] += sample * note.volume;
      // In a 4 s loop, a 0.5 s sound starting at 3.9 s puts its last 0.4 s at the top.
      if (++at == total) at = 0;
    }
  }
  return SoundSynthesiser::ToPcm(mix, kPeak, true);
}

}  // namespace engine
