#pragma once

#include "engine/audio/SoundLayer.h"

#include <vector>

namespace engine {

/// The parameters one sound is synthesised from: its layers, mixed, and an optional
/// length that pads the end with silence (a looping rhythm needs its rest).
struct SoundDesign {
  std::vector<SoundLayer> layers;
  /// Seconds; 0 ends the sound with its last layer.
  float length = 0.0f;

  /// Seconds the rendered sound lasts: the padded length or the latest layer end.
  float Length() const;
};

}  // namespace engine
