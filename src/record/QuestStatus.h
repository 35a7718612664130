#pragma once

#include <cstdint>

namespace game {

/// Stored as its integer. Locked and Available only label a quest's default status;
/// nothing treats them differently.
enum class QuestStatus : std::int32_t { Locked = 0, Available = 1, Active = 2, Completed = 3 };

}  // namespace game
