#include "dive/DiveLevel.h"

#include <algorithm>
#include <cmath>

namespace game {

float DiveLevel::Area::MinDepth(float surface) const { return std::max(0.0f, surface - _rect.yMax()); }

float DiveLevel::Area::MaxDepth(float surface) const { return surface - _rect.yMin(); }

float DiveLevel::DepthAt(float y) const { return std::abs(_surfaceLevel - y); }

}  // namespace game
