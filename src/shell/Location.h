#pragma once

#include <string_view>

namespace game {

/// A place whose visits the analytics service counts.
enum class Location { Boat = 0, SushiBar = 1, Fishing = 2 };

/// The enumeration name, as the visit reports carry it.
constexpr std::string_view LocationName(Location location) {
  switch (location) {
    case Location::Boat: return "Boat";
    case Location::SushiBar: return "SushiBar";
    case Location::Fishing: return "Fishing";
  }
  return "";
}

}  // namespace game
