#pragma once

namespace engine {

/// The oscillator a sound layer plays.
enum class Waveform { Square, Saw, Sine, Triangle, Noise };

/// One voice of a synthesised sound: an oscillator through an optional low-pass, shaped
/// by a linear attack, a full-level sustain and a falling decay. Times in seconds,
/// frequencies in hertz. The loader checks the ranges; the synthesiser clamps what it
/// is given anyway, so no value makes it misbehave.
struct SoundLayer {
  Waveform wave = Waveform::Square;
  /// Start pitch; for noise, how often a new random value is drawn.
  float frequency = 440.0f;
  /// The pitch the layer glides to (exponentially) by its end; equal to `frequency` for none.
  float slideTo = 440.0f;
  float attack = 0.0f;
  float sustain = 0.0f;
  float decay = 0.0f;
  /// Peak level, 0..1 of full scale.
  float volume = 1.0f;
  /// Fraction of each square period spent high.
  float duty = 0.5f;
  /// Vibrato depth in semitones (0: none) and its rate in hertz.
  float vibratoDepth = 0.0f;
  float vibratoRate = 0.0f;
  /// One-pole low-pass cutoff in hertz; 0 leaves the oscillator unfiltered.
  float lowPass = 0.0f;
  /// When the layer's first play begins within the sound.
  float start = 0.0f;
  /// How many times the layer plays, `every` seconds apart, each `repeatPitch` times
  /// the pitch of the one before.
  int repeat = 1;
  float every = 0.0f;
  float repeatPitch = 1.0f;

  /// Seconds one play of the layer lasts.
  float PlayLength() const { return attack + sustain + decay; }
  /// Seconds from the sound's start to the end of the layer's last play.
  float End() const { return start + static_cast<float>(repeat - 1) * every + PlayLength(); }
};

}  // namespace engine
