/*
 * Picks the anchor afresh on each Update, so switching the target off hands over to the default;
 * without either, the object stays put.
 */
#include "dive/PositionSnaper.h"

#include "engine/core/GameObject.h"

namespace game {

void PositionSnaper::Update() {
  engine::Transform* anchor = (_target && _target->gameObject().activeInHierarchy()) ? _target.Get() : _default.Get();
  if (!anchor) return;
  const engine::Vector3 offset = _localOffset ? anchor->TransformVector(_offset) : _offset;
  transform().SetPosition(anchor->position() + offset);
}

}  // namespace game
