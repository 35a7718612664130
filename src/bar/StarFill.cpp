/*
 * Fills the row in two passes: every star begun is set full, then the last of them is cut to the
 * fraction.
 */
#include "bar/StarFill.h"

#include <algorithm>
#include <cmath>

namespace game {

std::vector<float> StarFill(float stars, int count) {
  std::vector<float> fill(static_cast<std::size_t>(std::max(count, 0)), 0.0f);
  for (std::size_t i = 0; i < fill.size(); ++i) fill[i] = static_cast<float>(i) < stars ? 1.0f : 0.0f;
  if (!(stars > 0) || stars >= static_cast<float>(count)) return fill;
  const float fraction = stars - std::floor(stars);
  // 2.5 gives index 2 a fill of 0.5; 2.0 has no fraction, so index 1 stays full.
  fill[static_cast<std::size_t>(std::ceil(stars)) - 1] = fraction == 0 ? 1.0f : fraction;
  return fill;
}

}  // namespace game
