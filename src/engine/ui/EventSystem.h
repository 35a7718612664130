#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

/// Routes pointers to the UI. Each frame the UI system reads engine::Input (the
/// touches, or the mouse as pointer kMousePointerId in frames without touches); the app
/// or a test may also feed pointers directly. For every pointer it sends, to the
/// topmost raycast target under it (see HitTest) or the nearest ancestor that handles
/// the event: enter/exit as it moves, down, up to whatever took the down, click when it
/// comes up over the element that would take a click at the press, and begin-drag /
/// drag / end-drag once it has moved past the drag threshold. A drag taken by another
/// element than the press (a list scrolled from one of its buttons) ends the press at
/// once without a click.
class EventSystem {
 public:
  /// Drag threshold in inches (converted with Screen::dpi).
  static constexpr float kDragThresholdInches = 0.1f;

  /// Feeds pointer `pointerId` at `screenPosition` (pixels), held or not. Routes at once.
  static void ProcessPointer(int pointerId, Vector2 screenPosition, bool pressed);
  /// Forgets a pointer that left (a lifted finger): releases it if held, sends exits.
  static void RemovePointer(int pointerId);
  /// Reads this frame's Input (the UI system calls it once per frame).
  static void ProcessInput();

  /// The topmost raycast target under `screenPosition`, or nullptr.
  static GameObject* RaycastTarget(Vector2 screenPosition);
  /// Some UI element takes the pointer at `screenPosition`: game code that reads raw
  /// touches ignores those that start here.
  static bool IsPointerOverUI(Vector2 screenPosition);
  /// The pointer's last routed position was over a UI element.
  static bool IsPointerOverUI(int pointerId);
};

}  // namespace engine
