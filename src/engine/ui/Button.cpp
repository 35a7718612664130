/*
 * Raises the button's events around Selectable's own press handling.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (isPointerDown()) onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData& eventData) {
  // Read before the base call, which may clear the pressed state this event depends on.
  const bool wasDown = isPointerDown();
  Selectable::OnPointerUp(eventData);
  if (wasDown) onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
