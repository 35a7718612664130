#pragma once

#include <vector>

namespace engine {

class Canvas;

/// The UI's per-frame work: fits the canvases to the Screen, runs the layout pass and
/// routes Input's pointers (see EventSystem) in the Runtime's UI pointer slot, right
/// after input. A Runtime routes pointers once a canvas has been enabled in it.
class UISystem {
 public:
  /// Turns pointer routing on for the current Runtime (enabling a canvas does it).
  static void EnsureRegistered();
  /// Fits every root canvas to the screen size and runs the layout pass on it.
  static void Refresh();
  /// The active, enabled canvases without a canvas above them, in drawing order.
  static std::vector<Canvas*> RootCanvases();
};

}  // namespace engine
