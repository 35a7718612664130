/*
 * Checks how the music section of a sound document becomes tracks with notes in seconds, and what
 * happens when part of it is wrong. Each test builds a JSON text, loads a bank from it and then
 * asks the document whether every field was read. A faulty track or voice is logged with its path
 * and dropped, while the rest of the bank stays usable.
 */
#include "engine/audio/MusicLoader.h"

#include "engine/audio/SoundBankLoader.h"
#include "engine/data/DataTestSupport.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using datatest::Doc;

using MusicLoaderTest = test::RuntimeTest;

// The two voices differ on purpose: "tone" has no frequency and holds, so it follows the note in
// pitch and length, while "tick" fixes its frequency and keeps its own short envelope.
constexpr const char* kVoices = R"("voices": {
    "tone": {"hold": true, "layers": [{"wave": "sine", "attack": 0.01, "decay": 0.1}]},
    "tick": {"layers": [{"wave": "noise", "frequency": 9000, "decay": 0.05, "octave": 1}]}
  })";

// The one sound, "blip", is there so that a track can clash with its name.
std::string Sounds(const std::string& tracks) {
  return std::string(R"({"sounds": {"blip": {"layers": [{"wave": "sine", "frequency": 440, "decay": 0.1}]}}, )") +
         kVoices + R"(, "music": {)" + tracks + "}}";
}

TEST_F(MusicLoaderTest, TheLoopIsTheLongestPartInWholeBarsAndShorterPartsRepeat) {
  // The first part has 4 + 2 + 1 = 7 beats, which is rounded up to 8, two bars of four. At 120
  // beats a minute a beat lasts 0.5 s, so the loop takes 4 s.
  const auto doc = Doc("data/sounds.json", Sounds(R"("song": {"about": "a test", "tempo": 120, "parts": [
      {"voice": "tone", "volume": 0.5, "pattern": ["C4/1 |", "D4/2 E4/4"]},
      {"voice": "tick", "pattern": "A4/4"}]})"));
  const engine::SoundBank bank = engine::LoadSoundBank(doc->Root());
  doc->CheckAllRead();
  const engine::MusicTrack* track = bank.FindTrack("song");
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->bars, 2) << "a bar and three beats round up to two bars";
  EXPECT_DOUBLE_EQ(track->length, 4.0) << "eight beats at 120 a minute";
  EXPECT_EQ(bank.Clip("song"), engine::AudioClip("song", 4.0f));

  // Notes come part by part, not sorted by time. E4 starts after six beats, at 3.0 s. The one-beat
  // tick fills a bar with silence and repeats, so it sounds at 0.0 and 2.0 s.
  const struct {
    double start;
    double length;
    float volume;
  } expected[] = {{0.0, 2.0, 0.5f}, {2.0, 1.0, 0.5f}, {3.0, 0.5, 0.5f}, {0.0, 0.5, 1.0f}, {2.0, 0.5, 1.0f}};
  ASSERT_EQ(track->notes.size(), std::size(expected)) << "the one-beat tick plays once a bar";
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_DOUBLE_EQ(track->notes[i].start, expected[i].start) << i;
    EXPECT_DOUBLE_EQ(track->notes[i].length, expected[i].length) << i;
    EXPECT_FLOAT_EQ(track->notes[i].volume, expected[i].volume) << i;
  }
  EXPECT_NEAR(track->notes[1].frequency, 293.665, 0.001) << "D4";
  // The note lasts 2.0 s and the attack takes 0.01 s of it, which leaves 1.99 s of sustain.
  const engine::SoundDesign held = track->voices[track->notes[0].voice].Note(261.6, 2.0);
  EXPECT_FLOAT_EQ(held.layers[0].sustain, 1.99f) << "a held voice sustains for the note, less its attack";
  // Index 3 is the first note of the second part, so this is the "tick" voice.
  const engine::SoundDesign ticked = track->voices[track->notes[3].voice].Note(440.0, 0.5);
  EXPECT_FLOAT_EQ(ticked.layers[0].frequency, 9000.0f) << "a fixed frequency ignores the note and its octave";
  EXPECT_FLOAT_EQ(ticked.layers[0].sustain, 0.0f) << "a voice without hold keeps its own envelope";
}

TEST_F(MusicLoaderTest, ABrokenTrackOrVoiceIsLoggedAndLeftOutWhileTheRestLoads) {
  const std::string good = R"("good": {"tempo": 90, "parts": [{"voice": "tone", "pattern": "C4"}]})";
  // Some of the numbers: a part of 2 bars does not divide a track of 3, and eight whole notes are
  // 32 beats, which take 64 s at 30 beats a minute. Each bad track sits after a good one that must
  // still load.
  const struct {
    std::string bad;
    std::string message;
  } cases[] = {
      {R"("bad": {"tempo": 90, "parts": [{"voice": "tone", "pattern": "C4 H4"}]})",
       "data/sounds.json: /music/bad/parts/0/pattern: step 2 \"H4\": \"H4\" is not a note name (the track is left out)"},
      {R"("bad": {"tempo": 90, "parts": [{"voice": "flute", "pattern": "C4"}]})",
       "data/sounds.json: /music/bad/parts/0/voice: unknown voice \"flute\" (the track is left out)"},
      {R"("bad": {"tempo": 90, "parts": [{"voice": "tone", "pattern": " "}]})",
       "data/sounds.json: /music/bad/parts/0/pattern: an empty pattern: it needs at least one note or rest (the track "
       "is left out)"},
      {R"("bad": {"tempo": 90, "parts": [{"voice": "tone", "pattern": "C4/1 | C4 | C4"}, {"voice": "tick", "pattern": "C4/1 | C4"}]})",
       "data/sounds.json: /music/bad/parts/1/pattern: 2 bars do not repeat evenly in the track's 3 (the track is left "
       "out)"},
      {R"("bad": {"tempo": 30, "parts": [{"voice": "tone", "pattern": "C4/1 C4 C4 C4 C4 C4 C4 C4"}]})",
       "data/sounds.json: /music/bad: the loop lasts 64.0 s, longer than 60 s (the track is left out)"},
      {R"("bad": {"tempo": 90, "parts": []})",
       "data/sounds.json: /music/bad/parts: a track needs at least one part (the track is left out)"},
      {R"("blip": {"tempo": 90, "parts": [{"voice": "tone", "pattern": "C4"}]})",
       "data/sounds.json: /music/blip: a sound already has this name (the track is left out)"},
  };
  for (const auto& c : cases) {
    // Without this, a message left by an earlier case could satisfy the check.
    log().Clear();
    const auto doc = Doc("data/sounds.json", Sounds(good + ", " + c.bad));
    const engine::SoundBank bank = engine::LoadSoundBank(doc->Root());
    // CheckAllRead throws for fields nobody read, so the loader has to account for the fields of a
    // track it drops as well.
    EXPECT_NO_THROW(doc->CheckAllRead()) << "what was left out is not reported as unknown fields: " << c.bad;
    EXPECT_NE(bank.FindTrack("good"), nullptr) << c.bad;
    EXPECT_EQ(bank.Tracks().size(), 1u) << c.bad;
    EXPECT_TRUE(log().Contains(c.message, engine::LogLevel::Error)) << c.bad;
  }
}

TEST_F(MusicLoaderTest, ATrackOfABrokenVoiceIsLeftOutWithIt) {
  // The faults differ: "buzz" names an unknown wave, while "hum" has neither hold nor any length
  // of its own. Only "buzz" is used by the track.
  const auto doc = Doc("data/sounds.json", R"({"sounds": {}, "voices": {
      "buzz": {"layers": [{"wave": "pulse", "decay": 0.1}]},
      "hum": {"layers": [{"wave": "sine"}]}},
    "music": {"song": {"tempo": 90, "parts": [{"voice": "buzz", "pattern": "C4"}]}}})");
  const engine::SoundBank bank = engine::LoadSoundBank(doc->Root());
  EXPECT_NO_THROW(doc->CheckAllRead());
  EXPECT_TRUE(bank.Tracks().empty());
  EXPECT_TRUE(log().Contains("/voices/buzz/layers/0/wave: unknown name \"pulse\"", engine::LogLevel::Error));
  EXPECT_TRUE(log().Contains(
      "/voices/hum/layers/0: a layer of a voice without \"hold\" needs a length: attack + sustain + decay is 0 (the "
      "voice is left out)",
      engine::LogLevel::Error));
  // The dropped voice is unknown by the time the track is read, so one fault in the data gives two
  // messages.
  EXPECT_TRUE(log().Contains("/music/song/parts/0/voice: unknown voice \"buzz\"", engine::LogLevel::Error));
}

}  // namespace
