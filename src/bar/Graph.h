#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Gradient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// A bar chart drawn into its own rectangle: one bar per value, with the value above
/// and an optional label below each bar.
class Graph : public engine::Behaviour {
 public:
  /// Margins inside the rectangle, canvas units.
  struct Offset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
  };

  /// Replaces the bars with one per value of `points` (at most `_maxPoints`); `labels`
  /// may be shorter than the points.
  void DrawSquareGraph(const std::vector<float>& points, const std::vector<std::string>& labels);

  Offset _offset;
  /// Sprite name of a bar, drawn sliced.
  std::string _pole;
  /// Sprite name of a point marker.
  std::string _circle;
  engine::Gradient _gradient;
  /// Colour by position instead of by value.
  bool _direction = false;
  std::string _font;
  bool _showLabels = true;
  float _textOffset = 20.0f;
  float _spacing = 0.0f;
  /// Negative: the text sizes itself to its box.
  float _textSize = -1.0f;
  std::int32_t _maxPoints = 7;
};

}  // namespace game
