#pragma once

#include "engine/data/EnumName.h"

#include <array>

namespace game {

/// How a stat's value or a price grows with the level beyond its fixed table.
enum class StatIncrementType { Linear = 0, Sqrt = 1, Log = 2, Pow = 3 };

inline constexpr std::array<engine::EnumName<StatIncrementType>, 4> kStatIncrementTypeNames{{
    {"Linear", StatIncrementType::Linear},
    {"Sqrt", StatIncrementType::Sqrt},
    {"Log", StatIncrementType::Log},
    {"Pow", StatIncrementType::Pow},
}};

}  // namespace game
