#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Keeps the bar's camera over the player along the counter, within its ends.
class BarCamera : public engine::Behaviour {
 public:
  void LateUpdate() override;

  engine::Ref<engine::Transform> _target;
  float _minX = 0.0f;
  float _maxX = 0.0f;
  /// How fast the camera closes the gap, per second (0..1 of it per 1/rate s).
  float _followRate = 6.0f;
};

}  // namespace game
