#pragma once

namespace engine {

/// The level the mixer treats as silence, in decibels; nothing is quieter.
inline constexpr float kSilenceDecibels = -80.0f;
/// The loudest level a mixer parameter takes, in decibels.
inline constexpr float kMaxDecibels = 20.0f;

/// Linear gain of a level in decibels: 0 dB is 1, -6 dB about 0.5, kSilenceDecibels
/// and below exactly 0.
float DecibelToLinear(float decibels);
/// The level in decibels of a linear gain; gains of 0.0001 (-80 dB) and below give
/// kSilenceDecibels.
float LinearToDecibel(float linear);

}  // namespace engine
