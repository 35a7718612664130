#pragma once

#include <cstdint>
#include <vector>

namespace game {

class Dish;

/// One line of a bar menu. Counts of −1 mean the dish is offered without limit; an
/// unlimited entry still counts its sales down (−2, −3, ...).
struct MenueEntry {
  /// A catalogue entry, not owned.
  const Dish* dish = nullptr;
  /// Portions still on offer.
  std::int32_t remaining = 0;
  /// Portions put on the menu.
  std::int32_t initial = 0;
};

/// A menu in insertion order; the signs and the random choice follow that order.
using MenueTable = std::vector<MenueEntry>;

}  // namespace game
