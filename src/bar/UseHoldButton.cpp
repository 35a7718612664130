#include "bar/UseHoldButton.h"

#include "engine/core/GameObject.h"

#include "bar/CustomerSpawner.h"

namespace game {

bool UseHoldButton::Interactable() const {
  const bool evening = _isEvening && _isEvening();
  return _spawner && !_spawner->EventPlaying() && !_spawner->Ended() && (evening || _closeToExit);
}

void UseHoldButton::OnHoldProgress(float progress) {
  if (_exitImage) _exitImage->SetFillAmount(_closeToExit ? progress : 0.0f);
  if (_startImage) _startImage->SetFillAmount(_closeToExit ? 0.0f : progress);
}

void UseHoldButton::OnHoldCompleted() {
  if (!Interactable()) return;
  if (_closeToExit) {
    if (_exitToBoat) _exitToBoat();
    return;
  }
  if (_isEvening && _isEvening()) _spawner->StartSpawn();
}

}  // namespace game
