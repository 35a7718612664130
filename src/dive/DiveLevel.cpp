/*
 * Converts world heights to depths and finds where the cut scene's jumps end.
 */
#include "dive/DiveLevel.h"

#include <algorithm>
#include <cmath>

namespace game {

// An area reaching above the water starts at depth 0: surface 8 and top 10 give 0, not -2.
float DiveLevel::Area::MinDepth(float surface) const { return std::max(0.0f, surface - _rect.yMax()); }

float DiveLevel::Area::MaxDepth(float surface) const { return surface - _rect.yMin(); }

float DiveLevel::DepthAt(float y) const { return std::abs(_surfaceLevel - y); }

std::vector<engine::Vector2> DiveLevel::EntryPoints() const {
  std::vector<engine::Vector2> points;
  for (const float offset : _cutScene._startingPoints)
    points.push_back({_boat.x + offset + _cutScene._end.x, _boat.y + _cutScene._end.y});
  return points;
}

}  // namespace game
