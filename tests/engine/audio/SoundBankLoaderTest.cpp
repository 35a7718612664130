/*
 * Checks how sound effects are read from a JSON document into layers and clips. Valid documents
 * are compared field by field, including the defaults for what was left out. Faulty ones are
 * expected to throw an error with the file, the path to the field and the reason. Misspelt fields
 * show up in a second step, when the document is asked whether everything in it was read.
 */
#include "engine/audio/SoundBankLoader.h"

#include "engine/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using datatest::Doc;
using datatest::ErrorOf;

// The extra text goes straight before "layers", so it has to end with a comma of its own. An empty
// layer text gives an empty list of layers.
std::string Bank(const std::string& layer, const std::string& extra = "") {
  return R"({"sounds": {"blip": {)" + extra + R"("layers": [)" + layer + "]}}}";
}

TEST(SoundBankLoaderTest, ALayerTakesItsDefaultsAndTheBankGivesClipsOfTheSoundsLength) {
  // "blip" sets little more than it must, to show the defaults; "alarm" sets the optional fields,
  // to show that they arrive.
  const auto doc = Doc("data/sounds.json", R"({"sounds": {
      "blip": {"about": "a test blip", "layers": [{"wave": "square", "frequency": 440, "sustain": 0.1, "decay": 0.05}]},
      "alarm": {"length": 1.2, "layers": [{"wave": "triangle", "frequency": 880, "slideTo": 440, "attack": 0.01,
                "sustain": 0.1, "vibrato": {"depth": 1, "rate": 6}, "lowPass": 3000, "repeat": 2, "every": 0.25,
                "repeatPitch": 1.5, "start": 0.1, "volume": 0.5, "duty": 0.25}]}}})");
  const engine::SoundBank bank = engine::LoadSoundBank(doc->Root());
  doc->CheckAllRead();

  const engine::SoundLayer& blip = bank.Find("blip")->layers.at(0);
  EXPECT_EQ(blip.wave, engine::Waveform::Square);
  // The default is the layer's own frequency, not 0, so the pitch stays where it is.
  EXPECT_EQ(blip.slideTo, 440.0f) << "no slide";
  EXPECT_EQ(blip.attack, 0.0f);
  EXPECT_EQ(blip.volume, 1.0f);
  EXPECT_EQ(blip.repeat, 1);
  EXPECT_EQ(blip.lowPass, 0.0f) << "unfiltered";
  // No attack, 0.1 s of sustain and 0.05 s of decay make 0.15 s.
  EXPECT_EQ(bank.Clip("blip"), engine::AudioClip("blip", 0.15f));

  const engine::SoundLayer& alarm = bank.Find("alarm")->layers.at(0);
  EXPECT_EQ(alarm.wave, engine::Waveform::Triangle);
  EXPECT_EQ(alarm.slideTo, 440.0f);
  EXPECT_EQ(alarm.vibratoDepth, 1.0f);
  EXPECT_EQ(alarm.vibratoRate, 6.0f);
  EXPECT_EQ(alarm.lowPass, 3000.0f);
  EXPECT_EQ(alarm.repeat, 2);
  EXPECT_EQ(alarm.repeatPitch, 1.5f);
  EXPECT_EQ(alarm.duty, 0.25f);
  // The layer itself ends much earlier: the second round starts at 0.1 + 0.25 = 0.35 s and lasts
  // 0.11 s, up to 0.46 s. The length given for the sound wins because it is longer.
  EXPECT_FLOAT_EQ(bank.Clip("alarm").length(), 1.2f) << "the padded length";
}

TEST(SoundBankLoaderTest, BadParametersFailWithTheFileThePathAndTheProblem) {
  // Has no attack, sustain or decay, so used alone it makes a layer of length 0. Cases that test
  // something else add a decay or a sustain.
  const std::string tone = R"("wave": "sine", "frequency": 440)";
  // Limits apply to the single field, while the length is checked across fields: a sustain of 0.5
  // s is fine alone but does not fit a sound declared as 0.3 s. A repeat of 3 likewise demands an
  // "every", which a single layer can go without.
  const struct {
    std::string json;
    const char* message;
  } cases[] = {
      {Bank(R"({"wave": "sine", "frequency": 440, "attack": -0.1, "decay": 0.1})"),
       "data/sounds.json: /sounds/blip/layers/0/attack: -0.1 is out of range 0..10"},
      {Bank(R"({"wave": "sine", "frequency": 0, "decay": 0.1})"),
       "data/sounds.json: /sounds/blip/layers/0/frequency: 0 is out of range 20..20000"},
      {Bank(R"({"wave": "sine", "frequency": 440, "slideTo": 0, "decay": 0.1})"),
       "data/sounds.json: /sounds/blip/layers/0/slideTo: 0 is out of range 20..20000"},
      {Bank(R"({"wave": "pulse", "frequency": 440, "decay": 0.1})"),
       "data/sounds.json: /sounds/blip/layers/0/wave: unknown name \"pulse\" (expected one of square, saw, sine, "
       "triangle, noise)"},
      {Bank(R"({"frequency": 440, "decay": 0.1})"), "data/sounds.json: /sounds/blip/layers/0/wave: missing required field"},
      {Bank("{" + tone + "}"),
       "data/sounds.json: /sounds/blip/layers/0: a layer needs a length: attack + sustain + decay is 0"},
      {Bank("{" + tone + R"(, "decay": 0.1, "repeat": 3})"),
       "data/sounds.json: /sounds/blip/layers/0/every: a repeated layer needs \"every\" above 0"},
      {Bank("{" + tone + R"(, "decay": 0.1, "volume": 1.5})"),
       "data/sounds.json: /sounds/blip/layers/0/volume: 1.5 is out of range 0..1"},
      {Bank("{" + tone + R"(, "decay": 0.1, "vibrato": {"depth": 1}})"),
       "data/sounds.json: /sounds/blip/layers/0/vibrato/rate: missing required field"},
      {Bank(""), "data/sounds.json: /sounds/blip/layers: a sound needs at least one layer"},
      {Bank("{" + tone + R"(, "sustain": 0.5})", R"("length": 0.3, )"),
       "data/sounds.json: /sounds/blip/length: 0.3 s is shorter than the layers, which end at 0.500 s"},
      {R"({"sound": {}})", "data/sounds.json: /sounds: missing required field"},
  };
  for (const auto& c : cases) {
    // The document is a temporary that lives until the load call has returned, so the root stays
    // valid while it is read.
    EXPECT_EQ(ErrorOf([&] { engine::LoadSoundBank(Doc("data/sounds.json", c.json)->Root()); }), c.message) << c.json;
  }
}

TEST(SoundBankLoaderTest, AMisspeltParameterIsReportedNotIgnored) {
  // Field names are case-sensitive: "lowpass" is not "lowPass", so the filter would stay off
  // without a word.
  const auto doc = Doc("data/sounds.json", Bank(R"({"wave": "sine", "frequency": 440, "decay": 0.1, "lowpass": 900})"));
  // Loading has to come first, since the check reports whatever the loader did not read.
  EXPECT_EQ(ErrorOf([&] {
              engine::LoadSoundBank(doc->Root());
              doc->CheckAllRead();
            }),
            "data/sounds.json: /sounds/blip/layers/0/lowpass: unknown field");
}

}  // namespace
