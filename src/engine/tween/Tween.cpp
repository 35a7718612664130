/*
 * Forwards to the node's driver; nodes without one, and handles without an active node, are left
 * alone.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine {

Tween& Tween::SetRelative(bool relative) {
  detail::TweenNode* node = detail::TweenManager::Instance().FindActive(id());
  if (node && node->driver) node->driver->SetRelative(relative);
  return *this;
}

Tween& Tween::From() {
  detail::TweenNode* node = detail::TweenManager::Instance().FindActive(id());
  // MakeFrom is reached only before the tween starts and while its targets still exist.
  if (node && node->driver && !node->started && node->TargetsAlive()) node->driver->MakeFrom();
  return *this;
}

}  // namespace engine
