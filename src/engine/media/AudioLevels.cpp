/*
 * Converts between decibels and linear amplitude, 20 dB per factor of ten.
 */
#include "engine/media/AudioLevels.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DecibelToLinear(float decibels) {
  if (decibels <= kSilenceDecibels) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

float LinearToDecibel(float linear) {
  // The logarithm has no finite value here.
  if (linear <= 0.0f) return kSilenceDecibels;
  return std::max(20.0f * std::log10(linear), kSilenceDecibels);
}

}  // namespace engine
