/*
 * Sums an evening's waits; the 0.0f start keeps fractions.
 */
#include "bar/CustomerSpawnerPreset.h"

#include <numeric>

namespace game {

float CustomerSpawnerPreset::Preset::TotalTime() const {
  return std::accumulate(_customers.begin(), _customers.end(), 0.0f);
}

}  // namespace game
