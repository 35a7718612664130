/*
 * Copies the pivot's pose in LateUpdate, and also directly on a state change, so the cone appears
 * already in place.
 */
#include "dive/RangeViewer.h"

#include "dive/HarpoonRotator.h"
#include "engine/core/GameObject.h"

namespace game {

void RangeViewer::OnStateChange(PlayerMovement::State state) {
  gameObject().SetActive(state == PlayerMovement::State::Aiming);
  LateUpdate();
}

void RangeViewer::LateUpdate() {
  if (!_player) return;
  transform().SetPositionAndRotation(_player->transform().position(), _player->StartingRotation);
}

}  // namespace game
