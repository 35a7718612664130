#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "ui/NumberPopUp.h"

namespace game {

/// Spawns the floating damage numbers, on the interface over a world point or in the
/// world under a moving object. Process-wide: the last factory woken serves.
class PopUpFactory : public engine::Behaviour {
 public:
  /// The live factory, or nullptr.
  static PopUpFactory* Instance();

  /// Radius of the random scatter around each spawn point, in world units.
  float _randomOffset = 0.5f;
  /// Pop-up on the interface canvas.
  engine::Prefab<NumberPopUp> _damagePopUp;
  /// Pop-up living in the world.
  engine::Prefab<NumberPopUp> _worldSpaceDamagePopUp;
  /// Parent of the interface pop-ups (an element of a screen-space canvas).
  engine::Ref<engine::Transform> _safeArea;

  /// An interface pop-up over `worldPosition` as the main camera sees it, scattered by
  /// `_randomOffset`. Does nothing without a main camera or a template.
  void CreateDamagePopUp(engine::Vector3 worldPosition, int amount);
  /// A world pop-up at local `offset` under `parent` (the scene root when null),
  /// scattered by `_randomOffset`. Does nothing without a template.
  void CreateWorldSpaceDamagePopUp(engine::Vector3 offset, int amount, engine::Transform* parent = nullptr);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
