#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {

class Canvas;
class GameObject;

/// The two axes of a rectangle, for the per-axis setters.
enum class RectAxis { Horizontal = 0, Vertical = 1 };

/// A Transform that places a UI element as a rectangle inside its parent's rectangle.
/// Units are canvas units (the canvas is the reference resolution scaled to the screen).
/// The anchors are fractions of the parent rectangle; the pivot is a fraction of this
/// rectangle; anchoredPosition is the pivot's offset from the anchor reference point
/// (the anchors blended by the pivot). The inherited local position is kept equal to
/// that point in the parent's local space, so moving the Transform (a tween, a
/// SetPosition at a screen point) moves anchoredPosition by the same amount.
class RectTransform : public Transform {
 public:
  Vector2 anchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return _pivot; }
  /// Keeps anchoredPosition, so the rectangle moves around the new pivot.
  void SetPivot(Vector2 value);
  Vector2 anchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 value);
  /// Size minus the part the anchors span (equals the size when both anchors coincide).
  Vector2 sizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 value);
  /// Bottom-left corner relative to the bottom-left anchor.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  /// Top-right corner relative to the top-right anchor.
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);
  /// Gives the rectangle `size` along `axis`, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  /// The rectangle in its own local space: the pivot is the origin.
  Rect rect() const;
  /// The parent's local rectangle, or an empty one at the origin without a RectTransform parent.
  Rect parentRect() const;
  /// Axis-aligned bounds in canvas units of the root canvas (origin at its bottom-left);
  /// in world units when the element is not under a canvas.
  Rect worldRect() const;
  /// Axis-aligned bounds in screen pixels (origin bottom-left), through the world transform
  /// the canvas sets up.
  Rect screenRect() const;
  /// A screen point in pixels as a point of this rectangle's local space.
  Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;
  /// The root canvas this element is drawn by (the outermost one), or nullptr.
  Canvas* rootCanvas() const;

  /// Re-derives the local position from the anchored position and pushes the change to
  /// the RectTransform children (after a parent change made outside these setters).
  void Refresh();

 protected:
  void OnTransformChanged() override;
  void OnHierarchyChanged() override;

 private:
  friend class LayoutGroup;

  void ApplyLocalPosition();
  void RefreshChildren();

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition;
  Vector2 _sizeDelta{100.0f, 100.0f};
  Vector2 _syncedLocal;  // the local position this class last wrote
  bool _writing = false;
  bool _placedByLayout = false;  // a layout group sets the position, so moving it is a layout change
};

/// Creates an active UI object (with a RectTransform) under `parent`, placed at once.
GameObject& CreateUIObject(std::string name, Transform* parent);

}  // namespace engine
