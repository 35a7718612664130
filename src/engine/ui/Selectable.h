#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

/// How a control looks right now.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// The base of the controls (Button, Slider, Toggle, Dropdown): the interactable flag,
/// press and hover tracking, and a colour tint by state that the renderer multiplies
/// into the target graphic (the graphic's own colour is left alone for game code).
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  /// The graphic the tint applies to; unset means the graphic on this object.
  Ref<Graphic> targetGraphic;
  bool colorTint = true;
  Color normalColor = Color::white;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

  /// The flag and every canvas group above allow interaction, and the object is active.
  bool IsInteractable() const;
  SelectionState selectionState() const;
  /// The colour of the current state (white when colorTint is off).
  Color TintColor() const;

  void OnDisable() override;
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnPointerEnter(const PointerEventData& eventData) override;
  void OnPointerExit(const PointerEventData& eventData) override;

 protected:
  Selectable() = default;
  /// A press that started while interactable is still held.
  bool isPointerDown() const { return _pointerDown; }

 private:
  bool _pointerDown = false;
  bool _pointerInside = false;
};

}  // namespace engine
