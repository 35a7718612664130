/*
 * Turns parsed timetable data into presets, keeping the order of the entries, because the evening
 * count later picks a preset by position.
 */
#include "bar/CustomerSpawnerPresetLoader.h"

namespace game {

namespace {

// Range given for each wait, in seconds; 0 lets a guest follow the previous one at once.
constexpr engine::ValueRange<float> kWaitSeconds{0.0f, 600.0f};

}  // namespace

CustomerSpawnerPreset LoadCustomerSpawnerPreset(const engine::DataNode& root) {
  CustomerSpawnerPreset preset;
  const auto entries = root.Array("presets");
  if (entries.empty()) root.FailAt("presets", "at least one preset is needed");
  for (const engine::DataNode& entry : entries) {
    CustomerSpawnerPreset::Preset evening;
    const auto waits = entry.Array("customers");
    if (waits.empty()) entry.FailAt("customers", "an evening needs at least one customer");
    for (const engine::DataNode& wait : waits) {
      evening._customers.push_back(wait.Value(kWaitSeconds));
    }
    preset._presets.push_back(std::move(evening));
  }
  return preset;
}

}  // namespace game
