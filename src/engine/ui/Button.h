#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A pressable control. Nothing is raised while it is not interactable (its own flag
/// or a canvas group above it).
class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Down and up over the button.
  Event<> onClick;
  Event<> onPointerDown;
  /// Raised for a press that began while interactable, wherever the pointer comes up.
  Event<> onPointerUp;

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine
