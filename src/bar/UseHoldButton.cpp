/*
 * Adds a key to the hold button and turns a completed hold into leaving for the boat or starting
 * the guests, as `_closeToExit` decides.
 */
#include "bar/UseHoldButton.h"

#include "bar/CustomerSpawner.h"
#include "engine/core/GameObject.h"

namespace game {

void UseHoldButton::Awake() {
  HoldButton::Awake();
  engine::Ref<UseHoldButton> self = this;
  _onUpdateValue.Bind(self, &UseHoldButton::OnHoldProgress).Release();
  _onFinish.Bind(self, &UseHoldButton::OnHoldCompleted).Release();
}

void UseHoldButton::Update() {
  const bool now = Interactable();
  // SetInteractable is called only when the state changes, not every frame.
  if (now != _shownInteractable) {
    _shownInteractable = now;
    SetInteractable(now);
  }
  if (_control) _control->interactable = now;
  if (_key && engine::Input::GetKeyDown(*_key)) Press();
  if (_key && engine::Input::GetKeyUp(*_key)) Release();
  HoldButton::Update();
}

bool UseHoldButton::Interactable() const {
  // An unset `_isEvening` counts as no evening, which leaves only the exit usable.
  const bool evening = _isEvening && _isEvening();
  return _spawner && !_spawner->EventPlaying() && !_spawner->Ended() && (evening || _closeToExit);
}

void UseHoldButton::OnHoldProgress(float progress) {
  // The image not in use is set to 0, so a mode change leaves no old fill behind.
  if (_exitImage) _exitImage->SetFillAmount(_closeToExit ? progress : 0.0f);
  if (_startImage) _startImage->SetFillAmount(_closeToExit ? 0.0f : progress);
}

void UseHoldButton::OnHoldCompleted() {
  // The state may have changed during the hold; passing this check also guarantees `_spawner` for
  // the call below.
  if (!Interactable()) return;
  if (_closeToExit) {
    if (_exitToBoat) _exitToBoat();
    return;
  }
  if (_isEvening && _isEvening()) _spawner->StartSpawn();
}

}  // namespace game
