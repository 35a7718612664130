/*
 * Keeps the listener's subscriptions from enable to disable; without a listener, enabling does
 * nothing.
 */
#include "dive/PlayerEvents.h"

namespace game {

void PlayerEvents::OnEnable() {
  if (_listen) _subscriptions = _listen(*this);
}

void PlayerEvents::OnDisable() { _subscriptions.clear(); }

}  // namespace game
