#pragma once

#include <vector>

namespace engine {

class Canvas;

/// The UI's per-frame work: fits the canvases to the Screen, runs the layout pass and
/// routes Input's pointers (see EventSystem) in the Runtime's UI pointer slot, right
/// after input. A Runtime routes pointers once a canvas has been enabled in it.
/// Canvases register themselves while enabled and active, so finding them costs the
/// number of canvases rather than a walk over every object.
class UISystem {
 public:
  /// Turns pointer routing on for the current Runtime and lists `canvas` (its OnEnable).
  static void Register(Canvas& canvas);
  /// Takes `canvas` off the list (its OnDisable and destructor).
  static void Unregister(const Canvas& canvas);
  /// Fits every root canvas to the screen size and, when the layout has changed since
  /// the last pass (LayoutRebuilder::MarkDirty), runs the layout pass on them.
  static void Refresh();
  /// The active, enabled canvases without a canvas above them, in drawing order.
  static std::vector<Canvas*> RootCanvases();
};

}  // namespace engine
