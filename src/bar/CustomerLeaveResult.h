#pragma once

namespace game {

/// How a guest left the bar.
enum class CustomerLeaveResult { None = 0, Happy = 1, Sad = 2 };

}  // namespace game
