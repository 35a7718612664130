/*
 * Takes a snapshot of the enabled audio sources, giving each source's own clip and each of its
 * one-shot voices a separate entry.
 */
#include "engine/audio/PlayingSounds.h"

#include "engine/media/AudioSource.h"

#include <algorithm>

namespace engine {

std::vector<PlayingSound> CollectPlayingSounds() {
  std::vector<PlayingSound> sounds;
  for (const AudioSource* source : AudioSource::Enabled()) {
    const float volume = source->EffectiveVolume();
    if (source->isClipPlaying() && source->clip()) {
      sounds.push_back(PlayingSound{{source->id(), 0}, source->clip()->name(), std::min(volume, 1.0f), source->loop,
                                    source->isPaused(), source->time(), source->playCount()});
    }
    // Voices are listed even when the source's own clip is not playing. They share its volume and
    // pause state but never loop, and their play count stays 0.
    for (const AudioVoice& voice : source->voices()) {
      sounds.push_back(PlayingSound{{source->id(), voice.id}, voice.clip.name(),
                                    std::min(volume * voice.volumeScale, 1.0f), false, source->isPaused(),
                                    voice.time, 0});
    }
  }
  return sounds;
}

}  // namespace engine
