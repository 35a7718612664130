#pragma once

namespace game {

/// A place whose visits the analytics service counts.
enum class Location { Boat = 0, SushiBar = 1, Fishing = 2 };

}  // namespace game
