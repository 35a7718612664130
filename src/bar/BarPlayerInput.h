#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace game {

class BarPlayerMovement;
class PlayerInteraction;

/// The player's controls at the bar: A/D or the arrows walk (Shift sprints), E, Space,
/// Enter or Up use what stands in front; a click or tap on the scene walks to that spot
/// and uses what is there; F1 shows or hides the key list.
class BarPlayerInput : public engine::Behaviour {
 public:
  void Update() override;

  engine::Ref<BarPlayerMovement> _movement;
  engine::Ref<PlayerInteraction> _interaction;
  /// The key list F1 toggles, if any.
  engine::Ref<engine::GameObject> _keyHelp;
  /// How close to a clicked spot counts as arrived, world units.
  float _arrival = 0.1f;

 private:
  /// The world x under a screen point on the player's depth, if the camera sees it.
  std::optional<float> WorldX(engine::Vector2 screen) const;

  std::optional<float> _target;
  bool _walking = false;
};

}  // namespace game
