/*
 * Pointer events only set two flags; the state and the tint are worked out from them on each call,
 * so neither has to be updated when a canvas group or the interactable flag changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && EffectiveGroupState(gameObject()).interactable;
}

SelectionState Selectable::selectionState() const {
  // The order of tests is the precedence: a control both hovered and held reads as Pressed, and
  // one that is not interactable reads as Disabled whatever the flags say.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pointerDown) return SelectionState::Pressed;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::TintColor() const {
  if (!colorTint) return Color::white;
  switch (selectionState()) {
    case SelectionState::Normal:
      return normalColor;
    case SelectionState::Highlighted:
      return highlightedColor;
    case SelectionState::Pressed:
      return pressedColor;
    case SelectionState::Disabled:
      return disabledColor;
  }
  return normalColor;
}

// Clearing both flags keeps an old press or hover from showing when the control is enabled again.
void Selectable::OnDisable() {
  _pointerDown = false;
  _pointerInside = false;
}

void Selectable::OnPointerDown(const PointerEventData&) { _pointerDown = IsInteractable(); }
void Selectable::OnPointerUp(const PointerEventData&) { _pointerDown = false; }
void Selectable::OnPointerEnter(const PointerEventData&) { _pointerInside = true; }
void Selectable::OnPointerExit(const PointerEventData&) { _pointerInside = false; }

}  // namespace engine
