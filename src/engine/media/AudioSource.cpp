/*
 * Tracks playback as logic state: one main clip with a position, plus any number of overlapping
 * one-shot voices. Update feeds unscaled time to Advance, which moves both along and retires what
 * has ended. Enabled sources register in a process-wide list, and pausing freezes the clip and
 * voices together.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/media/AudioMixer.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kMaxPitch = 3.0f;

std::uint64_t& NextVoiceId() {
  static std::uint64_t next = 1;
  return next;
}

std::uint64_t& NextSourceId() {
  static std::uint64_t next = 1;
  return next;
}

std::vector<AudioSource*>& EnabledSources() {
  static std::vector<AudioSource*> sources;
  return sources;
}

// Does nothing if the source is not listed, so OnDisable and the destructor can both call it.
void Forget(AudioSource* source) { std::erase(EnabledSources(), source); }

const ProcessWideReset kReset{[] {
  NextVoiceId() = 1;
  NextSourceId() = 1;
  EnabledSources().clear();
}};

}  // namespace

AudioSource::AudioSource() : _id(NextSourceId()++) {}

// A source freed without its OnDisable (its Runtime torn down) must not stay listed.
AudioSource::~AudioSource() { Forget(this); }

std::span<AudioSource* const> AudioSource::Enabled() { return EnabledSources(); }

// Stops the main clip but leaves one-shot voices running; clearing the pause lets paused ones
// continue.
void AudioSource::SetClip(std::optional<AudioClip> clip) {
  _playing = false;
  _paused = false;
  _time = 0.0f;
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float value) { _volume = Mathf::Clamp01(value); }

void AudioSource::SetPitch(float value) { _pitch = Mathf::Clamp(value, 0.0f, kMaxPitch); }

void AudioSource::SetTime(float seconds) { _time = Mathf::Clamp(seconds, 0.0f, _clip ? _clip->length() : 0.0f); }

void AudioSource::Play() {
  if (!_clip) return;
  _time = 0.0f;
  _playing = true;
  _paused = false;
  // Counts starts, so a restart shows even while _playing stays true.
  ++_playCount;
}

void AudioSource::Stop() {
  _playing = false;
  _paused = false;
  _time = 0.0f;
  _voices.clear();
}

void AudioSource::Pause() {
  if (_playing || !_voices.empty()) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  _voices.push_back(AudioVoice{clip, Mathf::Max(volumeScale, 0.0f), 0.0f, NextVoiceId()++});
}

bool AudioSource::isPlaying() const { return !_paused && (_playing || !_voices.empty()); }

float AudioSource::EffectiveVolume() const {
  if (mute) return 0.0f;
  return _volume * AudioMixer::Main().GroupGain(outputAudioMixerGroup);
}

void AudioSource::Advance(float realSeconds) {
  if (_paused) return;
  const float played = realSeconds * _pitch;
  if (_playing) {
    // The clip is present here: Play refuses to start without one, and SetClip clears _playing.
    const float length = _clip->length();
    _time += played;
    if (_time >= length) {
      if (loop && length > 0.0f) {
        // Keeps the overshoot: at 2.3 s in a 2 s clip, playback continues from 0.3 s.
        _time = std::fmod(_time, length);
      } else {
        _playing = false;
        _time = 0.0f;
      }
    }
  }
  for (AudioVoice& voice : _voices) voice.time += played;
  std::erase_if(_voices, [](const AudioVoice& voice) { return voice.time >= voice.clip.length(); });
}

void AudioSource::Start() {
  _started = true;
  if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
  EnabledSources().push_back(this);
  // Before Start has run, the first play is left to it, so the clip is not started twice; later
  // enables start it here.
  if (_started && playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Forget(this);
  Stop();
}

void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

}  // namespace engine
