/*
 * A use becomes a coroutine wait: Interact freezes the player and starts Hold, which after the
 * delay runs the base class's use. A second Interact, or OnDisable, stops the coroutine first. All
 * three endings go through FreePlayer, and _waiting tells whether a hold is running.
 */
#include "dive/WaterHoldInteractable.h"

#include "dive/PlayerMovement.h"
#include "dive/PlayerWaterInteractions.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {

engine::Rigidbody2D* BodyOf(PlayerWaterInteractions* player) {
  PlayerMovement* movement = player ? player->_movement.Get() : nullptr;
  return movement ? movement->Body() : nullptr;
}

}  // namespace

void WaterHoldInteractable::FreePlayer() {
  _waiting = false;
  if (!_playerInteraction) return;
  _playerInteraction->SetWaiting(false);
  if (engine::Rigidbody2D* body = BodyOf(_playerInteraction.Get())) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void WaterHoldInteractable::Interact() {
  if (_waiting) {
    StopCoroutine(_hold);
    FreePlayer();
    _events._onInteractionCanceled.Invoke();
    OnStopInteraction();
    return;
  }
  if (!Interactable()) return;
  // A separate reference is kept because leaving the trigger clears _interactions, and FreePlayer
  // must still reach the player it froze.
  _playerInteraction = _interactions;
  _waiting = true;
  if (_playerInteraction) {
    _playerInteraction->SetWaiting(true);
    if (engine::Rigidbody2D* body = BodyOf(_playerInteraction.Get())) {
      body->SetBodyType(engine::RigidbodyType2D::Kinematic);
      body->SetVelocity(engine::Vector2::zero);
    }
  }
  _events._onInteractionStarted.Invoke();
  OnStartInteraction();
  _hold = StartCoroutine(Hold());
}

void WaterHoldInteractable::OnDisable() {
  // Its wait stops with it: the player must not be left holding still for ever.
  if (_waiting) {
    StopCoroutine(_hold);
    FreePlayer();
    _events._onInteractionCanceled.Invoke();
    OnStopInteraction();
  }
  WaterInteractable::OnDisable();
}

engine::Routine WaterHoldInteractable::Hold() {
  co_await engine::WaitForSeconds(_waitTime);
  FreePlayer();
  // The qualified call skips this class's override, which would start another hold. The base tests
  // Interactable again, so an object that became unusable meanwhile does nothing.
  WaterInteractable::Interact();
  OnStopInteraction();
}

}  // namespace game
