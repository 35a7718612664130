#include "dive/KnifeButton.h"

#include "dive/DiveStats.h"
#include "engine/ui/UITweens.h"

namespace game {

namespace {

// The busy face fills over the hold's default length.
constexpr float kBusySeconds = 2.5f;

}  // namespace

void KnifeButton::Invoke() {
  // Without a knife the button only uses things.
  if (_interactions) _interactions->Interact(_knifeButton && KnifeOwned());
}

void KnifeButton::OnInteractableChange(WaterInteractable* object) {
  if (_knifeIcon) _knifeIcon->SetActive(object == nullptr);
  if (_EIcon) _EIcon->SetActive(object != nullptr);
  _current = object;
  Refresh();
}

void KnifeButton::Refresh() {
  if (!_body) return;
  // An object that needs a hold is worked with the hold control, which takes this place.
  const bool useful = _current ? !dynamic_cast<const WaterHoldInteractable*>(_current.Get()) : KnifeOwned();
  _body->SetActive(_swimming && _spearHome && useful);
}

void KnifeButton::OnStateChange(PlayerMovement::State state) {
  _swimming = state == PlayerMovement::State::Movement;
  Refresh();
}

void KnifeButton::OnStateChange(SpearState state) {
  _spearHome = state == SpearState::Idle;
  Refresh();
}

void KnifeButton::OnWaitingChange(bool free) {
  if (_waiting) _waiting->SetActive(!free);
  if (_default) _default->SetActive(free);
  for (auto* fill : {_fill.Get(), _fill2.Get()}) {
    if (!fill) continue;
    fill->SetFillAmount(0.0f);
    if (free) continue;
    engine::Ref<engine::GameObject> waiting = _waiting;
    engine::Ref<engine::GameObject> idle = _default;
    engine::UITweens::FillAmount(*fill, 1.0f, kBusySeconds).OnComplete([waiting, idle] {
      if (waiting) waiting->SetActive(false);
      if (idle) idle->SetActive(true);
    });
  }
}

}  // namespace game
