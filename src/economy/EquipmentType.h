#pragma once

#include "engine/data/EnumName.h"

#include <array>

namespace game {

/// The player's five leveled pieces of equipment.
enum class EquipmentType { AirTank = 0, DivingSuit = 1, Inventory = 2, Harpoon = 3, Knife = 4 };

/// The enumeration's names, as data and save keys spell them.
inline constexpr std::array<engine::EnumName<EquipmentType>, 5> kEquipmentTypeNames{{
    {"AirTank", EquipmentType::AirTank},
    {"DivingSuit", EquipmentType::DivingSuit},
    {"Inventory", EquipmentType::Inventory},
    {"Harpoon", EquipmentType::Harpoon},
    {"Knife", EquipmentType::Knife},
}};

}  // namespace game
