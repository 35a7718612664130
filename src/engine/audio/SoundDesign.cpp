/*
 * Finds a sound's end, counting negative padding as zero; without layers only the padding remains.
 */
#include "engine/audio/SoundDesign.h"

#include <algorithm>

namespace engine {

float SoundDesign::Length() const {
  float end = std::max(length, 0.0f);
  for (const SoundLayer& layer : layers) end = std::max(end, layer.End());
  return end;
}

}  // namespace engine
