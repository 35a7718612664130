#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/ui/LayoutMath.h"

#include <span>
#include <vector>

namespace engine {

class RectTransform;

/// Places the active children of its object. The UI system runs the layout groups before
/// hit tests and draw lists when something they read has changed (see
/// LayoutRebuilder::MarkDirty; ForceRebuild runs them at once). Placed children get their
/// anchors at the container's top-left corner.
class LayoutGroup : public Behaviour {
 public:
  /// Moves (and for some settings sizes) the children now.
  virtual void PlaceChildren() = 0;
  /// The size that holds the children as they are now, for ContentSizeFitter.
  virtual Vector2 PreferredSize() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  LayoutGroup() = default;
  /// The active, live children with a RectTransform, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  /// This object's rectangle size.
  Vector2 ContainerSize() const;
  /// Puts children[i] at rects[i] (container space, origin bottom-left).
  void Place(std::span<RectTransform* const> children, std::span<const Rect> rects) const;
};

}  // namespace engine
