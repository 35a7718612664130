#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/media/Camera.h"
#include "engine/media/SpriteRenderer.h"

#include <utility>
#include <vector>

namespace game {

/// The water's colour by depth: the camera's clear colour is the colour of the depth it
/// looks at, and a stack of bands around the view, each placed on a fixed grid of depths
/// and coloured by its own, draws the gradient across the picture. Lives on the camera rig.
class DepthTint : public engine::Behaviour {
 public:
  float _surfaceLevel = 8.0f;
  /// (depth, colour) from the surface down.
  std::vector<std::pair<float, engine::Color>> _colors;
  /// Bands enough to cover the view's height; none above the surface.
  std::vector<engine::Ref<engine::SpriteRenderer>> _bands;
  /// World units of water each band covers.
  float _bandHeight = 1.5f;

  /// The colour at `depth`, blended between its two neighbours in the list.
  static engine::Color At(const std::vector<std::pair<float, engine::Color>>& colors, float depth);

  void LateUpdate() override;

 private:
  engine::Ref<engine::Camera> _camera;
};

}  // namespace game
