/*
 * Pointer events and direct Press and Release calls set a holding flag and drive the sound, and
 * Update turns that flag into held time, filling while it is set and draining otherwise.
 */
#include "ui/HoldButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "ui/HoldButtonsSounds.h"

#include <algorithm>
#include <limits>

namespace game {

void HoldButton::Awake() {
  if (!_targetGraphics) _targetGraphics = GetComponent<engine::Graphic>();
  Tint();
}

void HoldButton::Tint() {
  if (_targetGraphics) _targetGraphics->SetColor(Interactable() ? _defaultColor : _disabledColor);
}

void HoldButton::SetInteractable(bool value) {
  _interactable = value;
  Tint();
  // The huge negative amount ends at 0 through the lower bound in UpdateValue, so listeners also
  // hear that the fill is empty.
  if (!value) UpdateValue(-std::numeric_limits<float>::max());
}

void HoldButton::UpdateValue(float amount) {
  _value = std::max(0.0f, _value + amount);
  _onUpdateValue.Invoke(_holdTime == 0.0f ? 0.0f : engine::Mathf::Clamp01(_value / _holdTime));
}

void HoldButton::Press() {
  // Recorded even while not interactable: a pointer already down starts filling once the control
  // is turned on, though without a click event.
  _pointerHolding = true;
  if (!Interactable()) return;
  _onClick.Invoke();
  HoldButtonsSounds::OnPress(_holdTime == 0.0f ? 0.0f : _value / _holdTime);
}

void HoldButton::Release() {
  _pointerHolding = false;
  HoldButtonsSounds::OnPointerUp();
}

void HoldButton::OnPointerDown(const engine::PointerEventData& /*eventData*/) { Press(); }

void HoldButton::OnPointerUp(const engine::PointerEventData& /*eventData*/) { Release(); }

void HoldButton::OnDisable() { _pointerHolding = false; }

void HoldButton::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  if (_pointerHolding && Interactable()) {
    if (_value < _holdTime) UpdateValue(dt);
    if (_value >= _holdTime) {
      // Cleared before the event, so one hold finishes once and the next needs a new press. The
      // held time is reset only after _onFinish, so its listeners still read the full value.
      _pointerHolding = false;
      HoldButtonsSounds::OnPointerUp();
      _onFinish.Invoke();
      _value = 0.0f;
      _onUpdateValue.Invoke(0.0f);
    }
  } else if (_value > 0.0f) {
    // With a hold time of 3, a held time of 1.5 drains in half a second.
    UpdateValue(-_holdTime * dt);
  }
}

}  // namespace game
