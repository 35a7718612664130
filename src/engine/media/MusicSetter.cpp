/*
 * Builds a scene's music object and switches its clip, leaving alone a clip that is already
 * playing.
 */
#include "engine/media/MusicSetter.h"

#include "engine/core/GameObject.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"

namespace engine {

MusicSetter& MusicSetter::Create(const AudioClip& clip) {
  GameObject& object = CreateGameObject("Music");
  auto& source = object.AddComponent<AudioSource>();
  // Playback is left to SetMusic below, which runs once the source has its loop and group
  // settings.
  source.playOnAwake = false;
  source.loop = true;
  source.outputAudioMixerGroup = std::string(AudioMixer::kMusicGroup);
  auto& setter = object.AddComponent<MusicSetter>();
  setter._audioSource = &source;
  setter.SetMusic(clip);
  return setter;
}

AudioSource* MusicSetter::Source() {
  if (!_audioSource) _audioSource = gameObject().GetComponent<AudioSource>();
  return _audioSource.Get();
}

void MusicSetter::SetMusic(const AudioClip& clip) {
  AudioSource* source = Source();
  if (!source) return;
  // A paused clip also counts as playing here, so asking for it again does not resume it.
  if (source->isClipPlaying() && source->clip() == clip) return;
  source->Stop();
  source->SetClip(clip);
  source->Play();
}

}  // namespace engine
