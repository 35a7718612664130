/*
 * Each frame lays the gun's graphics over to the side given by the sign of the rotator's
 * PrevVector x, zero counting as positive, and spins the reel while the spear is Returning or
 * Stuck.
 */
#include "dive/HarpoonViewer.h"

#include "dive/HarpoonRotator.h"
#include "dive/HarpoonSpear.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void HarpoonViewer::Update() {
  if (_graphics && _rotator) {
    const float side = _rotator->PrevVector().x >= 0.0f ? 90.0f : -90.0f;
    _graphics->SetLocalRotation(engine::Quaternion::Euler(180.0f, 0.0f, side));
  }
  if (!_spear || !_cylinder) return;
  const SpearState state = _spear->CurrentState();
  if (state == SpearState::Returning || state == SpearState::Stuck) {
    _cylinder->Rotate(_cylinderRotationSpeed * engine::Time::deltaTime());
  }
}

}  // namespace game
