#pragma once

#include "engine/math/Color.h"

namespace engine {

/// Darkens (or tints) the edges of the picture towards its centre: the low-oxygen
/// warning of the dive.
class Vignette {
 public:
  /// 0 draws no vignette; 1 closes it to the centre.
  float intensity() const { return _intensity; }
  /// Clamped to 0..1.
  void SetIntensity(float value);
  /// How soft the inner edge is: 0 hard, 1 a gradient over the whole radius.
  float smoothness() const { return _smoothness; }
  /// Clamped to 0..1.
  void SetSmoothness(float value);

  /// The colour the edges fade to.
  Color color = Color::black;

 private:
  float _intensity = 0.0f;
  float _smoothness = 0.2f;
};

}  // namespace engine
