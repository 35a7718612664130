#include "dive/KnifeHoldButton.h"

#include "dive/WaterHoldInteractable.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace game {

namespace {

WaterHoldInteractable* HoldObject(const PlayerWaterInteractions* interactions) {
  return interactions ? dynamic_cast<WaterHoldInteractable*>(interactions->Interactable()) : nullptr;
}

}  // namespace

bool KnifeHoldButton::Interactable() const { return HoldObject(_interaction.Get()) != nullptr; }

void KnifeHoldButton::Awake() {
  HoldButton::Awake();
  engine::Ref<KnifeHoldButton> self = this;
  _onClick.Bind(self, &KnifeHoldButton::StartHold).Release();
  // The object's own wait ends the hold; the control only stops cancelling it.
  _onFinish.Bind(self, [self] { self->_holding = false; }).Release();
  _onUpdateValue.Bind(self, [self](float fill) {
    if (self->_fill) self->_fill->SetFillAmount(fill);
  }).Release();
  Show(Interactable());
}

void KnifeHoldButton::Show(bool usable) {
  _shownInteractable = usable;
  SetInteractable(usable);
  if (_group) {
    _group->SetAlpha(usable ? 1.0f : 0.0f);
    _group->blocksRaycasts = usable;
  }
}

void KnifeHoldButton::StartHold() {
  WaterHoldInteractable* object = HoldObject(_interaction.Get());
  if (!object || _interaction->Waiting()) return;
  // The fill runs as long as this object's wait.
  _holdTime = object->_waitTime;
  _interaction->Interact(false);
  _holding = _interaction->Waiting();
}

void KnifeHoldButton::StopHold() {
  if (_holding && _interaction && _interaction->Waiting()) _interaction->Interact(false);
  _holding = false;
}

void KnifeHoldButton::Update() {
  const bool usable = Interactable();
  if (usable != _shownInteractable) Show(usable);
  if (_control) _control->interactable = usable;
  HoldButton::Update();
  // Let go (or the object went) before the wait was over.
  if (_holding && (!PointerHolding() || !usable)) StopHold();
  // A hold started with the use key fills the ring too, in the wait's own game time.
  if (_holding || !_fill) return;
  const WaterHoldInteractable* object = HoldObject(_interaction.Get());
  if (object && _interaction->Waiting() && object->_waitTime > 0.0f) {
    _keyFill = std::min(1.0f, _keyFill + engine::Time::deltaTime() / object->_waitTime);
    _fill->SetFillAmount(_keyFill);
  } else if (_keyFill > 0.0f) {
    _keyFill = 0.0f;
    _fill->SetFillAmount(0.0f);
  }
}

}  // namespace game
