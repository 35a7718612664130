#pragma once

namespace engine {

class RectTransform;

/// The layout pass.
class LayoutRebuilder {
 public:
  /// Over the active part of `root`'s subtree: content size fitters, innermost first,
  /// then layout groups, outermost first (so a group sees its container's final size).
  static void ForceRebuild(RectTransform& root);
  /// Something the pass reads changed: a rectangle's size, anchors or pivot, a placed
  /// child's position, the UI tree (children, sibling order, active state), a group or
  /// fitter enabled or disabled, a canvas listed. A group's settings changed after it was
  /// enabled take effect at the next such change, or at once after this call.
  static void MarkDirty();
  /// Whether a change since the last clean pass is waiting for the layout.
  static bool IsDirty();
  /// Called by the UI system at the start of each pass over the canvases.
  static void ClearDirty();
};

}  // namespace engine
