/*
 * Builds a bank from the data tree, first the effects and then the music, which goes into the same
 * bank. Each effect's layers are read and checked before its optional length, since that length is
 * compared with where they end. A failed check on an effect ends the whole load.
 */
#include "engine/audio/SoundBankLoader.h"

#include "engine/audio/MusicLoader.h"
#include "engine/audio/SoundLayerLoader.h"

#include <fmt/format.h>

namespace engine {

namespace {

// Times no effect needs to exceed.
constexpr ValueRange<float> kSeconds{0.0f, 10.0f};

SoundLayer LoadLayer(const DataNode& node) {
  SoundLayer layer;
  LoadLayerTimbre(node, layer);
  layer.frequency = node.Required<float>("frequency", kAudibleFrequency);
  // Without "slideTo" the target is the start pitch, so there is no glide.
  layer.slideTo = node.Optional<float>("slideTo", layer.frequency, kAudibleFrequency);
  // The envelope times each default to 0, so a layer that names none of them is caught here.
  if (layer.PlayLength() <= 0.0f) node.Fail("a layer needs a length: attack + sustain + decay is 0");
  layer.start = node.Optional<float>("start", 0.0f, kSeconds);
  layer.repeat = node.Optional<int>("repeat", 1, {1, 64});
  layer.every = node.Optional<float>("every", 0.0f, kSeconds);
  if (layer.repeat > 1 && layer.every <= 0.0f) node.FailAt("every", "a repeated layer needs \"every\" above 0");
  layer.repeatPitch = node.Optional<float>("repeatPitch", 1.0f, {0.25f, 4.0f});
  return layer;
}

}  // namespace

SoundBank LoadSoundBank(const DataNode& root) {
  SoundBank bank;
  for (const auto& [name, entry] : root.Child("sounds").Members()) {
    if (name.empty()) entry.Fail("a sound needs a name");
    entry.Optional<std::string>("about", "");
    SoundDesign design;
    for (const DataNode& layer : entry.Array("layers")) design.layers.push_back(LoadLayer(layer));
    if (design.layers.empty()) entry.FailAt("layers", "a sound needs at least one layer");
    // Taken while `design.length` is still 0, so it is the layers' end alone. Layers ending at 0.5
    // s reject a length of 0.4 but accept 0.8, which adds 0.3 s of silence.
    const float end = design.Length();
    if (entry.Has("length")) {
      design.length = entry.Required<float>("length", kSeconds);
      // A little slack: the layers' end is a float sum of the same decimal times.
      if (design.length + 1e-4f < end)
        entry.FailAt("length", fmt::format("{} s is shorter than the layers, which end at {:.3f} s", design.length, end));
    }
    bank.Add(name, std::move(design));
  }
  LoadMusic(root, bank);
  return bank;
}

}  // namespace engine
