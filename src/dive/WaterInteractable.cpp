#include "dive/WaterInteractable.h"

#include "dive/PlayerWaterInteractions.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {

// The player's interactions sit on its root, which carries the body of its collider.
// A trigger on the diver (the knife's blade) is not the diver swimming in.
PlayerWaterInteractions* PlayerOf(engine::Collider2D* other) {
  if (!other || other->isTrigger()) return nullptr;
  if (auto* own = other->GetComponent<PlayerWaterInteractions>()) return own;
  if (engine::Rigidbody2D* body = other->attachedRigidbody()) return body->GetComponent<PlayerWaterInteractions>();
  return nullptr;
}

}  // namespace

void WaterInteractable::Interact() {
  if (!Interactable()) return;
  InteractAction();
  _onInteraction.Invoke();
}

void WaterInteractable::OnTriggerEnter2D(engine::Collider2D* other) {
  PlayerWaterInteractions* player = PlayerOf(other);
  if (!player) return;
  _interactions = player;
  player->SetInteractable(*this);
}

void WaterInteractable::OnTriggerExit2D(engine::Collider2D* other) {
  PlayerWaterInteractions* player = PlayerOf(other);
  if (!player) return;
  _interactions = nullptr;
  player->RemoveInteractable(*this);
}

void WaterInteractable::OnDisable() {
  // An object switched off hears no trigger exit: left listed, it would stay the current
  // one, and using it would start what can never finish.
  PlayerWaterInteractions* player = _interactions.Get();
  if (!player) return;
  _interactions = nullptr;
  player->RemoveInteractable(*this);
}

}  // namespace game
