#pragma once

#include "dive/PlayerMovement.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class HarpoonRotator;

/// The aim cone of the side the player faces, shown only while aiming: its object sits
/// at the gun's pivot in the side's rest rotation; its drawing is a child of it.
class RangeViewer : public engine::Behaviour {
 public:
  engine::Ref<HarpoonRotator> _player;

  /// Shows the cone in Aiming only.
  void OnStateChange(PlayerMovement::State state);
  void LateUpdate() override;
};

}  // namespace game
