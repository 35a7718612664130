#pragma once

#include <cstdint>

namespace game {

/// The harpoon spear's states, stored as 32-bit integers; the spear raises them and the
/// player's movement and look follow them.
enum class SpearState : std::int32_t { Idle = 0, Fired = 1, Returning = 2, Stuck = 3, Floating = 4 };

}  // namespace game
