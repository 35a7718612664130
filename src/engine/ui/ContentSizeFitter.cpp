/*
 * Resizes a rectangle to the preferred size of its layout group, and marks the layout dirty when
 * switched on or off.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkDirty(); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkDirty(); }

void ContentSizeFitter::Fit() {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  const auto* group = GetComponent<LayoutGroup>();
  if (!rect || !group || !group->enabled()) return;
  // Measured once before either axis is written, so the new width cannot affect the height used
  // here.
  const Vector2 preferred = group->PreferredSize();
  if (horizontalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, preferred.x);
  if (verticalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);
}

}  // namespace engine
