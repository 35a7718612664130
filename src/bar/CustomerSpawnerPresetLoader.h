#pragma once

#include "bar/CustomerSpawnerPreset.h"
#include "engine/data/DataNode.h"

namespace game {

/// The evening timetables of data/customers.json:
/// { "presets": [ { "customers": [seconds, ...] }, ... ] }, at least one preset, each
/// with at least one wait.
CustomerSpawnerPreset LoadCustomerSpawnerPreset(const engine::DataNode& root);

}  // namespace game
