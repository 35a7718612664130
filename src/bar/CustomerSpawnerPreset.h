#pragma once

#include <vector>

namespace game {

/// The arrival timetables of the bar's evenings, one per evening count (the last one
/// repeats). Designer data, read-only once loaded.
class CustomerSpawnerPreset {
 public:
  class Preset {
   public:
    /// A copy of the waits, in seconds, before each customer, counted from the previous arrival.
    std::vector<float> Customers() const { return _customers; }
    /// Seconds from opening to the last arrival.
    float TotalTime() const;

    /// At least one entry.
    std::vector<float> _customers;
  };

  std::vector<Preset> _presets;
};

}  // namespace game
