#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class HarpoonRotator;
class HarpoonSpear;

/// The gun's look: the gun's graphics turned over to the side the player aims to (so its
/// top stays up), and the reel turning while it winds the line in.
class HarpoonViewer : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _graphics;
  engine::Ref<HarpoonRotator> _rotator;
  engine::Ref<HarpoonSpear> _spear;
  /// The reel.
  engine::Ref<engine::Transform> _cylinder;
  /// Euler degrees per second the reel turns while winding.
  engine::Vector3 _cylinderRotationSpeed{0.0f, 0.0f, -540.0f};

  void Update() override;
};

}  // namespace game
