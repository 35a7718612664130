/*
 * Turns a data tree into music tracks in a SoundBank. Voices are loaded first, because the parts
 * of a track refer to them by name; each track then has its patterns parsed, repeated to fill the
 * loop and converted from beats to seconds. A voice or track with bad data is logged and left out
 * while the rest still load, so a track that uses a left-out voice is left out too.
 */
#include "engine/audio/MusicLoader.h"

#include "engine/audio/MusicPattern.h"
#include "engine/audio/SoundLayerLoader.h"
#include "engine/core/Log.h"
#include "engine/data/DataError.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

// Long enough for any loop a scene needs; longer ones would cost start-up time.
constexpr double kMaxLoopSeconds = 60.0;
// Absorbs floating-point rounding where a length is compared with a limit or rounded up to whole
// bars.
constexpr double kSlack = 1e-9;

using Voices = std::map<std::string, std::size_t, std::less<>>;

/// Marks everything under `node` as read: a left-out voice or track must not also be
/// reported as unknown fields.
void MarkAllRead(const DataNode& node) {
  if (node.IsObject()) {
    for (const auto& [name, member] : node.Members()) MarkAllRead(member);
  } else if (node.IsArray()) {
    for (const DataNode& element : node.Elements()) MarkAllRead(element);
  }
}

VoiceLayer LoadVoiceLayer(const DataNode& node, bool hold) {
  VoiceLayer layer;
  LoadLayerTimbre(node, layer.sound);
  if (!hold && layer.sound.PlayLength() <= 0.0f)
    node.Fail("a layer of a voice without \"hold\" needs a length: attack + sustain + decay is 0");
  if (node.Has("frequency")) layer.fixedFrequency = node.Required<float>("frequency", kAudibleFrequency);
  const int octave = node.Optional<int>("octave", 0, {-4, 4});
  const float detune = node.Optional<float>("detune", 0.0f, {-12.0f, 12.0f});
  // Both values become one frequency factor, with 12 detune steps to the octave: octave 1 and
  // detune -5 give 2^(7/12), about 1.498.
  layer.pitch = std::exp2(static_cast<float>(octave) + detune / 12.0f);
  // Also a factor: 0 gives 1, 12 gives 2 and -12 gives 0.5.
  layer.slide = std::exp2(node.Optional<float>("slide", 0.0f, {-48.0f, 48.0f}) / 12.0f);
  layer.sound.start = node.Optional<float>("start", 0.0f, {0.0f, 1.0f});
  return layer;
}

MusicVoice LoadVoice(const DataNode& node) {
  // The value is dropped; reading it keeps the field from being reported as unknown.
  node.Optional<std::string>("about", "");
  MusicVoice voice;
  voice.hold = node.Optional<bool>("hold", false);
  for (const DataNode& layer : node.Array("layers")) voice.layers.push_back(LoadVoiceLayer(layer, voice.hold));
  if (voice.layers.empty()) node.FailAt("layers", "a voice needs at least one layer");
  return voice;
}

std::string PatternText(const DataNode& node) {
  const DataNode pattern = node.Child("pattern");
  // A pattern is either one string or an array of lines, which are joined with a newline after
  // each.
  if (!pattern.IsArray()) return pattern.Value<std::string>();
  std::string text;
  for (const std::string& line : pattern.Value<std::vector<std::string>>()) text += line + "\n";
  return text;
}

// A parsed part before it is repeated: `voice` indexes the track's voices, and `bars` is the
// pattern's length rounded up to whole bars.
struct Part {
  std::size_t voice;
  float volume;
  MusicPattern pattern;
  int bars;
};

MusicTrack LoadTrack(const DataNode& node, const std::vector<MusicVoice>& voices, const Voices& voiceIds) {
  node.Optional<std::string>("about", "");
  const float tempo = node.Required<float>("tempo", {30.0f, 240.0f});
  const int beatsPerBar = node.Optional<int>("beatsPerBar", 4, {1, 12});
  const std::vector<DataNode> partNodes = node.Array("parts");
  std::vector<Part> parts;
  int bars = 0;
  for (const DataNode& partNode : partNodes) {
    const std::string voiceName = partNode.Required<std::string>("voice");
    const auto voice = voiceIds.find(voiceName);
    if (voice == voiceIds.end()) partNode.FailAt("voice", fmt::format("unknown voice \"{}\"", voiceName));
    const float volume = partNode.Optional<float>("volume", 1.0f, {0.0f, 1.0f});
    try {
      MusicPattern pattern = MusicPattern::Parse(PatternText(partNode), beatsPerBar);
      // With 4 beats per bar, 9 beats take 3 bars, while 8 beats plus a tiny rounding error still
      // take 2.
      const int partBars = static_cast<int>(std::ceil(pattern.Beats() / beatsPerBar - kSlack));
      // The longest part sets the length of the loop.
      bars = std::max(bars, partBars);
      parts.push_back(Part{voice->second, volume, std::move(pattern), partBars});
    } catch (const std::invalid_argument& error) {
      partNode.FailAt("pattern", error.what());
    }
  }
  if (parts.empty()) node.FailAt("parts", "a track needs at least one part");

  const double secondsPerBeat = 60.0 / tempo;
  MusicTrack track;
  // The track gets the whole voice list, so the voice indices stored in its notes stay valid.
  track.voices = voices;
  track.bars = bars;
  // For example, 8 bars of 4 beats at tempo 120 last 8 * 4 * 0.5 = 16 seconds.
  track.length = bars * beatsPerBar * secondsPerBeat;
  if (track.length > kMaxLoopSeconds + kSlack)
    node.Fail(fmt::format("the loop lasts {:.1f} s, longer than {} s", track.length, kMaxLoopSeconds));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Part& part = parts[i];
    // Shorter parts must fit a whole number of times: beside a 4-bar part, 2 bars pass and 3 fail.
    // `partNodes[i]` matches `parts[i]`, since a part that fails ends the whole track.
    if (bars % part.bars != 0)
      partNodes[i].FailAt("pattern", fmt::format("{} bars do not repeat evenly in the track's {}", part.bars, bars));
    for (int pass = 0; pass < bars / part.bars; ++pass) {
      // In beats: a 2-bar part in a 4-bar loop of 4 beats per bar starts at 0 and 8. At tempo 120,
      // a step at beat 1 of the second pass starts at (8 + 1) * 0.5 = 4.5 seconds.
      const double offset = static_cast<double>(pass) * part.bars * beatsPerBar;
      for (const PatternStep& step : part.pattern.Notes())
        for (double pitch : step.pitches)
          track.notes.push_back(MusicNote{part.voice, (offset + step.start) * secondsPerBeat,
                                          step.length * secondsPerBeat, pitch, part.volume});
    }
  }
  return track;
}

/// Runs `load`; a DataError is logged and the entry at `node` left out.
template <class Load>
void Guarded(const DataNode& node, std::string_view kind, Load&& load) {
  // Only a DataError is contained here; other exceptions leave LoadMusic.
  try {
    load();
  } catch (const DataError& error) {
    Log::Error("{} (the {} is left out)", error.what(), kind);
    MarkAllRead(node);
  }
}

}  // namespace

void LoadMusic(const DataNode& root, SoundBank& bank) {
  std::vector<MusicVoice> voices;
  Voices voiceIds;
  if (const auto voiceNodes = root.OptionalChild("voices")) {
    for (const auto& [name, node] : voiceNodes->Members()) {
      Guarded(node, "voice", [&, &name = name, &node = node] {
        voices.push_back(LoadVoice(node));
        // Reached only when LoadVoice succeeded, so a failed voice leaves neither a name nor a gap
        // in the indices.
        voiceIds.emplace(name, voices.size() - 1);
      });
    }
  }
  if (const auto tracks = root.OptionalChild("music")) {
    for (const auto& [name, node] : tracks->Members()) {
      Guarded(node, "track", [&, &name = name, &node = node] {
        if (bank.Find(name)) node.Fail("a sound already has this name");
        bank.AddTrack(name, LoadTrack(node, voices, voiceIds));
      });
    }
  }
}

}  // namespace engine
