#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

/// Pins its object every frame to an anchor plus an offset: `_target` while that
/// object is active in the scene, else `_default`.
class PositionSnaper : public engine::Behaviour {
 public:
  /// Pass the offset through the anchor's rotation and scale first, so it turns with it.
  bool _localOffset = false;
  engine::Vector3 _offset{0.0f, -1.0f, 0.0f};
  engine::Ref<engine::Transform> _target;
  engine::Ref<engine::Transform> _default;

  void Update() override;
};

}  // namespace game
