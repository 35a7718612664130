#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <utility>
#include <vector>

namespace game {

/// Colours the camera's clear colour by the depth it looks at, so the water darkens as
/// the player goes down. Lives on the camera.
class DepthTint : public engine::Behaviour {
 public:
  float _surfaceLevel = 8.0f;
  /// (depth, colour) from the surface down.
  std::vector<std::pair<float, engine::Color>> _colors;

  /// The colour at `depth`, blended between its two neighbours in the list.
  static engine::Color At(const std::vector<std::pair<float, engine::Color>>& colors, float depth);

  void LateUpdate() override;
};

}  // namespace game
