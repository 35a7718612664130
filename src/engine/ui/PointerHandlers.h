#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Interfaces a behaviour implements to take pointer events. The router sends each
// event to the first active, enabled behaviour implementing it on the topmost raycast
// target under the pointer or on that target's ancestors.

/// The pointer went down over the element.
class IPointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

/// The pointer that went down over the element came up (wherever it is now).
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

/// Down and up over the same element, without a drag handled elsewhere in between.
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

/// The pointer moved onto the element or one of its children.
class IPointerEnterHandler {
 public:
  virtual void OnPointerEnter(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerEnterHandler() = default;
};

/// The pointer left the element and all of its children.
class IPointerExitHandler {
 public:
  virtual void OnPointerExit(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerExitHandler() = default;
};

/// A pressed pointer moved past the drag threshold.
class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

/// Each move of a dragging pointer.
class IDragHandler {
 public:
  virtual void OnDrag(const PointerEventData& eventData) = 0;

 protected:
  ~IDragHandler() = default;
};

/// The dragging pointer came up.
class IEndDragHandler {
 public:
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;

 protected:
  ~IEndDragHandler() = default;
};

}  // namespace engine
