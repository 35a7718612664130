/*
 * Keeps the usable objects around the player in order of entry and treats the newest live one as
 * current. SetInteractable and RemoveInteractable maintain that list, and Interact acts on its
 * current object. Interact also remembers a hold target, and while SetWaiting has the wait flag
 * on, Update turns body, look and aim towards that target.
 */
#include "dive/PlayerWaterInteractions.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// While working, the body leans towards the object but this many degrees nearer upright.
constexpr float kLeanBack = 20.0f;
constexpr float kFacingRate = 10.0f;

}  // namespace

void PlayerWaterInteractions::Prune() {
  // A used object may be destroyed while the player is still inside its trigger.
  std::erase_if(_interactables, [](const engine::Ref<WaterInteractable>& ref) { return !ref; });
}

WaterInteractable* PlayerWaterInteractions::Current() const {
  for (auto it = _interactables.rbegin(); it != _interactables.rend(); ++it)
    if (*it) return it->Get();
  return nullptr;
}

std::vector<WaterInteractable*> PlayerWaterInteractions::Interactables() const {
  std::vector<WaterInteractable*> result;
  for (const auto& ref : _interactables)
    if (ref) result.push_back(ref.Get());
  return result;
}

void PlayerWaterInteractions::SetInteractable(WaterInteractable& object) {
  Prune();
  if (WaterInteractable* previous = Current()) previous->_onCanInteract.Invoke(false);
  _interactables.emplace_back(&object);
  _onInteractableChange.Invoke(&object);
  object._onCanInteract.Invoke(true);
}

void PlayerWaterInteractions::RemoveInteractable(WaterInteractable& object) {
  const auto it = std::find_if(_interactables.begin(), _interactables.end(),
                               [&object](const engine::Ref<WaterInteractable>& ref) { return ref == &object; });
  if (it == _interactables.end()) return;
  object._onCanInteract.Invoke(false);
  _interactables.erase(it);
  Prune();
  // Read after the erase, so listeners get the newest remaining object, or null when none is left.
  _onInteractableChange.Invoke(Current());
}

WaterInteractable* PlayerWaterInteractions::Interactable() const {
  if (_waiting) return _holdInteractable.Get();
  return Current();
}

bool PlayerWaterInteractions::Interact(bool attackIfNoInteractable) {
  // During a hold the press goes to the held object, even if another object has become current
  // since.
  if (_waiting) {
    if (_holdInteractable) _holdInteractable->Interact();
    return false;
  }
  Prune();
  if (WaterInteractable* current = Current()) {
    // Stored before the call, so a hold that starts inside it already has its target; null for an
    // object of any other kind.
    _holdInteractable = dynamic_cast<WaterHoldInteractable*>(current);
    current->Interact();
    return true;
  }
  if (attackIfNoInteractable && _knife) _knife();
  return false;
}

void PlayerWaterInteractions::Attack() {
  if (!_waiting && _knife) _knife();
}

void PlayerWaterInteractions::SetWaiting(bool waiting) {
  _waiting = waiting;
  _onWaitingChange.Invoke(!waiting);
}

void PlayerWaterInteractions::Update() {
  if (_hint) {
    const WaterInteractable* current = Current();
    _hint->SetActive(!_waiting && current && current->Interactable());
  }
  if (!_waiting || !_holdInteractable) return;
  const engine::Vector3 from = transform().position();
  const engine::Vector3 to = _holdInteractable->transform().position();
  const engine::Vector2 d = engine::Vector2{to.x - from.x, to.y - from.y}.normalized();
  _rotator.Invoke(d);
  if (_viewer) _viewer->OnJoysticMove(d);
  // The angle has no sign, so the side comes from d.x. An object level on the right gives 90, less
  // 20 is 70, and the body points to about (0.94, 0.34); on the left, -70 gives (-0.94, 0.34).
  const float a = engine::Vector2::Angle(engine::Vector2::up, d);
  const float b = (a - kLeanBack) * (d.x >= 0.0f ? 1.0f : -1.0f);
  if (_movement)
    _movement->RotateTowards({std::sin(b * engine::Mathf::Deg2Rad), std::cos(b * engine::Mathf::Deg2Rad)}, kFacingRate);
}

}  // namespace game
