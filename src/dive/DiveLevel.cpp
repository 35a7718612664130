#include "dive/DiveLevel.h"

#include <algorithm>
#include <cmath>

namespace game {

float DiveLevel::Area::MinDepth(float surface) const { return std::max(0.0f, surface - _rect.yMax()); }

float DiveLevel::Area::MaxDepth(float surface) const { return surface - _rect.yMin(); }

float DiveLevel::DepthAt(float y) const { return std::abs(_surfaceLevel - y); }

engine::Color DiveLevel::WaterColor(float depth) const {
  if (_look._waterColors.empty()) return engine::Color::black;
  if (depth <= _look._waterColors.front().first) return _look._waterColors.front().second;
  for (std::size_t i = 1; i < _look._waterColors.size(); ++i) {
    const auto& [toDepth, to] = _look._waterColors[i];
    if (depth > toDepth) continue;
    const auto& [fromDepth, from] = _look._waterColors[i - 1];
    return engine::Color::Lerp(from, to, (depth - fromDepth) / (toDepth - fromDepth));
  }
  return _look._waterColors.back().second;
}

}  // namespace game
