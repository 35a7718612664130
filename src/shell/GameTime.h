#pragma once

namespace game {

/// The phase of the in-game day; the clock announces every change.
enum class GameTime { Morning = 0, Afternoon = 1, Evening = 2, Night = 3 };

}  // namespace game
