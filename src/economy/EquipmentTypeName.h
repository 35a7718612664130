#pragma once

#include "economy/EquipmentType.h"

#include <cstddef>
#include <string_view>

namespace game {

/// The enumeration name, which save keys and default stat names are built from.
inline std::string_view NameOf(EquipmentType type) { return kEquipmentTypeNames[static_cast<std::size_t>(type)].name; }

}  // namespace game
