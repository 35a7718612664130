#pragma once

#include "engine/core/Behaviour.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioVoice.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Plays a clip, and short one-shot voices on top, in real time: sounds go on while the
/// game's time scale is 0 (a blocking screen). The logic keeps the play state and the
/// position; the audio backend reads them each frame and makes the sound. Disabling
/// the source stops it.
class AudioSource : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  /// Every source enabled on an active object, in the order they were enabled: what
  /// the audio backend reads each frame without walking the scenes.
  static std::span<AudioSource* const> Enabled();

  /// Starts again from the beginning at the clip's end instead of stopping.
  bool loop = false;
  /// Keeps playing silently.
  bool mute = false;
  /// Plays before the first Update, and again whenever the source is re-enabled.
  bool playOnAwake = true;
  /// The mixer group whose volume applies (AudioMixer::kSoundsGroup, ...); empty for full gain.
  std::string outputAudioMixerGroup;

  const std::optional<AudioClip>& clip() const { return _clip; }
  /// Replaces the clip (or removes it with nullopt), stopping what was playing.
  void SetClip(std::optional<AudioClip> clip);

  float volume() const { return _volume; }
  /// Clamped to 0..1.
  void SetVolume(float value);
  /// Playback rate: 1 normal, 2 twice as fast and an octave up.
  float pitch() const { return _pitch; }
  /// Clamped to 0..3.
  void SetPitch(float value);

  /// Seconds into the clip.
  float time() const { return _time; }
  /// Clamped to 0..the clip's length.
  void SetTime(float seconds);

  /// Plays the clip from its start; does nothing without a clip.
  void Play();
  /// Stops the clip and every one-shot voice; time goes back to 0.
  void Stop();
  /// Holds the clip and the voices where they are until UnPause.
  void Pause();
  void UnPause();
  /// Plays `clip` once over whatever plays, at volume times `volumeScale` (at least 0).
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

  /// True while the clip or a one-shot voice plays, and not paused.
  bool isPlaying() const;
  /// True while the clip itself plays (paused or not).
  bool isClipPlaying() const { return _playing; }
  bool isPaused() const { return _paused; }
  /// The one-shot voices still sounding.
  std::span<const AudioVoice> voices() const { return _voices; }
  /// Increases with every Play, so the backend can tell a restart from a continuation.
  std::uint64_t playCount() const { return _playCount; }
  /// Unique within the Runtime, so the backend can tell sources apart between frames.
  std::uint64_t id() const { return _id; }
  /// What the backend plays at: volume times the mixer group's gain, 0 when muted.
  float EffectiveVolume() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Advance(float realSeconds);

  std::optional<AudioClip> _clip;
  std::vector<AudioVoice> _voices;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  float _time = 0.0f;
  bool _playing = false;
  bool _paused = false;
  bool _started = false;
  std::uint64_t _playCount = 0;
  std::uint64_t _id;
};

}  // namespace engine
