#pragma once

#include "economy/EquipmentCatalogue.h"
#include "engine/data/DataNode.h"
#include "engine/data/DataTables.h"

namespace game {

/// The equipment of data/equipment.json:
/// { "stats": [...], "defaultCost": {...}, "costs": [...], "exchange": [{"gems", "gold"}] }.
/// Every EquipmentType has
/// exactly one stat, named and described in the translation table.
EquipmentCatalogue LoadEquipmentCatalogue(const engine::DataNode& root, const engine::DataTables& tables);

}  // namespace game
