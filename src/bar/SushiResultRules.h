#pragma once

#include "record/SushiResult.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class Dish;

/// How many evenings the record keeps.
inline constexpr std::size_t kKeptSushiResults = 7;

/// Appends `result`, dropping the oldest ones beyond kKeptSushiResults.
void AppendSushiResult(std::vector<SushiResult>& results, SushiResult result);

/// One dish of the best-seller ranking and how often it was served.
struct DishSales {
  const Dish* dish = nullptr;
  std::int32_t sold = 0;
};

/// Every served id of every evening, mapped through `dishById` (unknown ids are
/// skipped), grouped by dish: most sold first, equal counts in order of first sale.
std::vector<DishSales> RankBestSellers(const std::vector<SushiResult>& results,
                                       const std::function<const Dish*(std::int32_t)>& dishById);

/// More than one evening and the latest earned more than the one before.
bool ProfitRose(const std::vector<SushiResult>& results);

/// One bar of the chart, in the chart rectangle's local units (centre origin).
struct GraphBar {
  engine::Vector2 position;
  engine::Vector2 size;
  /// 0..1 into the chart's gradient.
  float colorTime = 0.0f;
};

/// The chart's frame: rectangle, margins and bar settings.
struct GraphFrame {
  float width = 0.0f;
  float height = 0.0f;
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  /// Gap between bars.
  float spacing = 0.0f;
  /// Bar slots across the chart.
  std::int32_t maxPoints = 7;
  /// Colour by slot position instead of by value.
  bool direction = false;
};

/// The bars of `points` laid out in `frame`: heights relative to the largest value, one
/// slot each from the left.
std::vector<GraphBar> LayoutSquareGraph(const GraphFrame& frame, const std::vector<float>& points);

}  // namespace game
