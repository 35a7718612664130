/*
 * Builds the sound of a single note from an instrument's layers, working on copies so the voice
 * can be reused.
 */
#include "engine/audio/MusicVoice.h"

#include <algorithm>

namespace engine {

SoundDesign MusicVoice::Note(double frequency, double seconds) const {
  SoundDesign design;
  for (const VoiceLayer& voiceLayer : layers) {
    SoundLayer layer = voiceLayer.sound;
    const double played = voiceLayer.fixedFrequency > 0.0f ? voiceLayer.fixedFrequency : frequency * voiceLayer.pitch;
    layer.frequency = static_cast<float>(played);
    layer.slideTo = static_cast<float>(played * voiceLayer.slide);
    // The attack counts towards the note: 1 s with a 0.1 s attack sustains 0.9 s, and the decay
    // follows.
    if (hold) layer.sustain = std::max(static_cast<float>(seconds) - layer.attack, 0.0f);
    design.layers.push_back(layer);
  }
  return design;
}

}  // namespace engine
