#pragma once

#include <vector>

namespace engine {

class Canvas;

/// The UI's per-frame work: fits the canvases to the Screen, runs the layout pass and
/// routes Input's pointers (see EventSystem). Registered with the current Runtime when
/// the first canvas is enabled; runs with the FramePhase::Update systems.
class UISystem {
 public:
  /// Registers the frame system with the current Runtime once.
  static void EnsureRegistered();
  /// Fits every root canvas to the screen size and runs the layout pass on it.
  static void Refresh();
  /// The active, enabled canvases without a canvas above them, in drawing order.
  static std::vector<Canvas*> RootCanvases();
};

}  // namespace engine
