#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

/// How far content must move so that it covers `view` (both in the view's local space).
/// Content smaller than the view along an axis is held at the side its pivot names
/// (a pivot y of 1 keeps a short list at the top).
Vector2 ScrollClampOffset(Rect view, Rect content, Vector2 contentPivot);

/// Whether content may leave the viewport.
enum class ScrollMovement { Unrestricted, Clamped };

/// Scrolls its content inside the viewport by dragging, with inertia after release.
/// Runs on unscaled time, so lists scroll while a blocking screen holds the game at a
/// time scale of 0.
class ScrollRect : public Behaviour, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  /// The visible area; this object's own rectangle when unset.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Clamped;
  bool inertia = true;
  /// Fraction of the velocity kept after one second.
  float decelerationRate = 0.135f;
  /// Raised with normalizedPosition whenever the content moves.
  Event<Vector2> onValueChanged;

  /// 0..1 per axis: (0, 0) shows the content's bottom-left, (0, 1) its top-left.
  /// An axis whose content fits the view reads 0 (or 1 when scrolled past the start).
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  /// In canvas units per second.
  Vector2 velocity() const { return _velocity; }
  void StopMovement() { _velocity = Vector2::zero; }

  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;

 private:
  RectTransform* ViewRect() const;
  /// The content's bounds in the view's local space.
  Rect ContentBounds() const;
  /// Moves the content to `anchored`, clamped when so set.
  void MoveContent(Vector2 anchored);

  bool _dragging = false;
  Vector2 _pointerStart;  // in the view's local space
  Vector2 _contentStart;
  Vector2 _previousPosition;
  Vector2 _velocity;
};

}  // namespace engine
