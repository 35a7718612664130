#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

/// The pointer id of the mouse; touches use their finger ids (0 and up).
inline constexpr int kMousePointerId = -1;

/// What a pointer handler is told. Positions and deltas are in screen pixels (origin
/// bottom-left); divide by the canvas scale factor for canvas units.
struct PointerEventData {
  int pointerId = kMousePointerId;
  Vector2 position;
  /// Movement since the previous event of this pointer.
  Vector2 delta;
  /// Where the pointer went down.
  Vector2 pressPosition;
  /// The object that took the pointer down, if any.
  Ref<GameObject> pointerPress;
  /// The object receiving the drag, if any.
  Ref<GameObject> pointerDrag;
  /// The topmost raycast target under the pointer, if any.
  Ref<GameObject> pointerCurrentRaycast;
  bool dragging = false;
};

}  // namespace engine
