#pragma once

namespace engine {

/// An alpha stop of a Gradient.
struct GradientAlphaKey {
  float alpha = 1.0f;
  /// Position along the gradient, 0..1.
  float time = 0.0f;
};

}  // namespace engine
