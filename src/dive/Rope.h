#pragma once

#include "dive/SpearState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

/// The harpoon's line: a straight line from the gun to the spear, shown from the shot
/// until the spear is home.
class Rope : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _start;
  engine::Ref<engine::Transform> _end;

  void Awake() override;
  void LateUpdate() override;
  void OnStateChange(SpearState state);

 private:
  engine::LineRenderer* _lineRenderer = nullptr;
};

}  // namespace game
