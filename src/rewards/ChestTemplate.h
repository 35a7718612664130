#pragma once

#include "record/Chest.h"

#include <vector>

namespace game {

/// How one reward slot rolls its chest. Designer data, read-only once loaded.
struct ChestTemplate {
  /// An integer range drawn from x up to y - 1 (y excluded; x when y equals x).
  struct Range {
    int x = 0;
    int y = 0;
  };

  ChestType _type = ChestType::Default;
  /// Pay only one of the enabled categories, chosen at random.
  bool _choseOnlyOne = false;
  Range _money;
  Range _gems;
  /// Number of random ingredient units.
  Range _fishAmount;
  /// Ingredient ids always added.
  std::vector<int> _importantFish;
  /// Number of random hats.
  Range _hatsAmount;
  /// Hat ids always added.
  std::vector<int> _importantHats;

  /// Rolls a new chest with the engine's generator: gold and gems from their ranges,
  /// random units among the ingredients ever caught, random Money hats not yet owned
  /// (SkinsSystem's catalogue), then the important ones; with `_choseOnlyOne` only one
  /// enabled category, picked at random, is paid.
  Chest Produce() const;
};

/// A uniform integer from range.x up to range.y - 1; range.x when the bounds meet.
int Draw(const ChestTemplate::Range& range);

}  // namespace game
