#pragma once

#include "engine/audio/SoundLayer.h"
#include "engine/data/DataNode.h"

namespace engine {

/// Reads the members a sound layer and a music voice's layer share into `layer`: "wave"
/// (required), the envelope ("attack", "sustain", "decay"), "volume", "duty",
/// "vibrato" and "lowPass". Throws DataError as every data read does.
void LoadLayerTimbre(const DataNode& node, SoundLayer& layer);

/// Hertz an audible layer may play at.
inline constexpr ValueRange<float> kAudibleFrequency{20.0f, 20000.0f};

}  // namespace engine
