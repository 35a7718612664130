#pragma once

#include "bar/Dish.h"
#include "bar/Ingredient.h"

#include <utility>
#include <vector>

namespace game {

/// What one dive brought home: its deepest depth, the catch grouped by kind, the dishes
/// the catch made discoverable and whether the depth was a new record. Built once per
/// exit from the dive, after the catch went into the stock.
class FishingResult {
 public:
  /// An ingredient of the catch and how many of it; the ingredient belongs to the catalogue.
  using Catch = std::pair<const Ingredient*, int>;

  FishingResult() = default;
  /// Records the dive in the player record and saves it: every dish not yet discovered
  /// whose recipe ingredients have all been received now becomes discovered and new,
  /// and a depth beyond the stored record becomes the record. `caughtFish` is the bag
  /// in order of collection; `depth` in metres.
  FishingResult(float depth, const std::vector<const Ingredient*>& caughtFish);

  /// The deepest depth of the dive, in metres.
  float Depth() const { return _depth; }
  /// The catch grouped by ingredient, in order of first appearance.
  std::vector<Catch> CaughtFish() const { return _caughtFish; }
  /// The dishes this dive discovered, in catalogue order.
  std::vector<const Dish*> DishOpened() const { return _dishOpened; }
  bool DepthRecord() const { return _depthRecord; }

 private:
  float _depth = 0.0f;
  std::vector<Catch> _caughtFish;
  std::vector<const Dish*> _dishOpened;
  bool _depthRecord = false;
};

}  // namespace game
