/*
 * Calculates what the evening results need, without touching any stored state of its own: the
 * trimmed history, the dish ranking, the profit trend and the chart bars. The history runs from
 * oldest to newest, and trimming at the front, breaking ties by first sale and comparing the last
 * two evenings all depend on that order.
 */
#include "bar/SushiResultRules.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <utility>

namespace game {

void AppendSushiResult(std::vector<SushiResult>& results, SushiResult result) {
  results.push_back(std::move(result));
  if (results.size() > kKeptSushiResults) {
    results.erase(results.begin(), results.end() - static_cast<std::ptrdiff_t>(kKeptSushiResults));
  }
}

std::vector<DishSales> RankBestSellers(const std::vector<SushiResult>& results,
                                       const std::function<const Dish*(std::int32_t)>& dishById) {
  std::vector<DishSales> sales;
  for (const SushiResult& result : results) {
    for (const std::int32_t id : result.ServedItems()) {
      const Dish* dish = dishById(id);
      if (!dish) continue;
      auto found = std::find_if(sales.begin(), sales.end(), [dish](const DishSales& s) { return s.dish == dish; });
      if (found == sales.end()) {
        sales.push_back({dish, 1});
      } else {
        ++found->sold;
      }
    }
  }
  // Entries were added in order of first sale, and the stable sort keeps that order among equal
  // counts.
  std::stable_sort(sales.begin(), sales.end(), [](const DishSales& a, const DishSales& b) { return a.sold > b.sold; });
  return sales;
}

bool ProfitRose(const std::vector<SushiResult>& results) {
  return results.size() > 1 && results.back().Revenue() > results[results.size() - 2].Revenue();
}

std::vector<GraphBar> LayoutSquareGraph(const GraphFrame& frame, const std::vector<float>& points) {
  std::vector<GraphBar> bars;
  if (frame.maxPoints <= 0) return bars;
  // With width 720, side margins of 10 and 7 slots, a step is 100 and the first bar's centre lies
  // at 50 + 10 - 360 = -300.
  const float step = (frame.width - frame.left - frame.right) / static_cast<float>(frame.maxPoints);
  const float startX = step / 2.0f + frame.left;
  const float max = points.empty() ? 0.0f : *std::max_element(points.begin(), points.end());
  // A largest value of 0 would divide by zero, so the bars are then flat.
  auto share = [max](float v) { return max == 0.0f ? 0.0f : std::clamp(v / max, 0.0f, 1.0f); };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float fill = share(points[i]);
    const float h = (frame.height - frame.top - frame.bottom) * fill;
    GraphBar bar;
    bar.size = {step - frame.spacing, h};
    // Positions are bar centres, so half the height is added to stand the bar on the bottom
    // margin.
    bar.position = {step * static_cast<float>(i) + startX - frame.width / 2.0f, h / 2.0f - frame.height / 2.0f + frame.bottom};
    if (frame.direction) {
      // A single slot would make the divisor 0.
      bar.colorTime = frame.maxPoints == 1
                          ? 0.0f
                          : std::clamp(static_cast<float>(i) / static_cast<float>(frame.maxPoints - 1), 0.0f, 1.0f);
    } else {
      bar.colorTime = fill;
    }
    bars.push_back(bar);
  }
  return bars;
}

}  // namespace game
