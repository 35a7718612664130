#pragma once

namespace engine {

class RectTransform;

/// The layout pass.
class LayoutRebuilder {
 public:
  /// Over the active part of `root`'s subtree: content size fitters, innermost first,
  /// then layout groups, outermost first (so a group sees its container's final size).
  static void ForceRebuild(RectTransform& root);
};

}  // namespace engine
