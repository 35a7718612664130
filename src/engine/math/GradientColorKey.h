#pragma once

#include "engine/math/Color.h"

namespace engine {

/// A colour stop of a Gradient; the colour's alpha is not used (alpha has its own keys).
struct GradientColorKey {
  Color color = Color::white;
  /// Position along the gradient, 0..1.
  float time = 0.0f;
};

}  // namespace engine
