/*
 * Gives layout groups their shared parts: collecting children, measuring the container and writing
 * computed rectangles back into RectTransforms. Enabling or disabling a group marks the layout
 * dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::OnEnable() { LayoutRebuilder::MarkDirty(); }
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkDirty(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> result;
  for (const auto& child : gameObject().children()) {
    // Skipped children take no slot, so the others close up.
    if (!child->IsAlive() || !child->activeSelf()) continue;
    if (auto* rect = dynamic_cast<RectTransform*>(&child->transform())) result.push_back(rect);
  }
  return result;
}

Vector2 LayoutGroup::ContainerSize() const {
  const auto* rect = dynamic_cast<const RectTransform*>(&transform());
  return rect ? rect->rect().size() : Vector2::zero;
}

void LayoutGroup::Place(std::span<RectTransform* const> children, std::span<const Rect> rects) const {
  const float containerHeight = ContainerSize().y;
  const Vector2 topLeft(0.0f, 1.0f);
  for (std::size_t i = 0; i < children.size() && i < rects.size(); ++i) {
    RectTransform& child = *children[i];
    const Rect& r = rects[i];
    const Vector2 pivot = child.pivot();
    child._placedByLayout = true;
    // Both anchors share one point, so the size delta below is the child's full size.
    child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(r.size());
    // The position is that of the pivot, measured from the top-left anchor. With container height
    // 200, r.y 150, height 50 and pivot 0.5, y is 150 + 25 - 200 = -25.
    child.SetAnchoredPosition(Vector2(r.x + pivot.x * r.width, r.y + pivot.y * r.height - containerHeight));
  }
}

}  // namespace engine
