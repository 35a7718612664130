#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"

namespace engine {

/// Plays a scene's music on its audio source: looped, through the mixer's music group,
/// so the settings' music slider sets its level (0 is silent). The music ends with the
/// scene, as every scene object's sound does.
class MusicSetter : public Behaviour {
 public:
  /// The scene's "Music" object: a looping audio source on the music group and its
  /// setter, playing `clip`. Called once by a scene's builder.
  static MusicSetter& Create(const AudioClip& clip);

  /// Stops what plays, switches to `clip` and plays it from its top. The clip already
  /// playing plays on: a screen asking for the music it has does not restart it.
  void SetMusic(const AudioClip& clip);

  /// The source the music plays on; set by Create, else the object's own.
  Ref<AudioSource> _audioSource;

 private:
  AudioSource* Source();
};

}  // namespace engine
