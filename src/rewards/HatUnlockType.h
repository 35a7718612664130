#pragma once

#include "engine/data/EnumName.h"

#include <array>

namespace game {

/// How a hat is obtained: Present is a gift, Quest an achievement, Money may come at
/// random out of chests; None only by name (a chest template's important hats).
enum class HatUnlockType { None = 0, Present = 1, Quest = 2, Money = 3 };

inline constexpr std::array<engine::EnumName<HatUnlockType>, 4> kHatUnlockTypeNames{{
    {"None", HatUnlockType::None},
    {"Present", HatUnlockType::Present},
    {"Quest", HatUnlockType::Quest},
    {"Money", HatUnlockType::Money},
}};

}  // namespace game
