/*
 * Reads and range-checks the settings that shape a layer's tone and envelope, leaving pitch, start
 * and repeats to the caller.
 */
#include "engine/audio/SoundLayerLoader.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<EnumName<Waveform>, 5> kWaveNames{{
    {"square", Waveform::Square},
    {"saw", Waveform::Saw},
    {"sine", Waveform::Sine},
    {"triangle", Waveform::Triangle},
    {"noise", Waveform::Noise},
}};

// Times no effect or note needs to exceed.
constexpr ValueRange<float> kSeconds{0.0f, 10.0f};

}  // namespace

void LoadLayerTimbre(const DataNode& node, SoundLayer& layer) {
  layer.wave = node.RequiredEnum<Waveform>("wave", kWaveNames);
  layer.attack = node.Optional<float>("attack", 0.0f, kSeconds);
  layer.sustain = node.Optional<float>("sustain", 0.0f, kSeconds);
  layer.decay = node.Optional<float>("decay", 0.0f, kSeconds);
  layer.volume = node.Optional<float>("volume", 1.0f, {0.0f, 1.0f});
  layer.duty = node.Optional<float>("duty", 0.5f, {0.05f, 0.95f});
  // Once "vibrato" is given, both its depth and its rate are required; without it both keep the
  // layer's defaults.
  if (const auto vibrato = node.OptionalChild("vibrato")) {
    layer.vibratoDepth = vibrato->Required<float>("depth", {0.0f, 12.0f});
    layer.vibratoRate = vibrato->Required<float>("rate", {0.1f, 50.0f});
  }
  // An absent cutoff keeps the layer's 0, meaning unfiltered. That value lies below the 20 Hz
  // minimum a written cutoff must meet.
  if (node.Has("lowPass")) layer.lowPass = node.Required<float>("lowPass", kAudibleFrequency);
}

}  // namespace engine
