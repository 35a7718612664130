/*
 * Turns a fill share into an arc of points for the line, using more points as it grows.
 */
#include "dive/SharkChargeArrow.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

void SharkChargeArrow::SetFill(float fill) {
  _fill = std::clamp(fill, 0.0f, 1.0f);
  if (!_line) return;
  // With 48 segments a fill of 0.5 gives 24 + 1 = 25 points; at 0 the minimum of 2 keeps the
  // divisor points - 1 above zero.
  const int points = std::max(2, static_cast<int>(std::ceil(_fill * static_cast<float>(_segments))) + 1);
  std::vector<engine::Vector3> arc;
  arc.reserve(static_cast<std::size_t>(points));
  for (int i = 0; i < points; ++i) {
    // Clockwise from twelve o'clock, like a radial fill.
    const float angle = engine::Mathf::PI * 0.5f -
                        2.0f * engine::Mathf::PI * _fill * static_cast<float>(i) / static_cast<float>(points - 1);
    arc.push_back({_radius * std::cos(angle), _radius * std::sin(angle), 0.0f});
  }
  _line->SetPositions(arc);
}

}  // namespace game
