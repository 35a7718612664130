/*
 * Passes itself as the settings to the grid functions, together with the container size and the
 * child count; the children's own sizes play no part.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::PlaceChildren() {
  const std::vector<RectTransform*> children = LayoutChildren();
  const std::vector<Rect> rects = GridLayout(*this, ContainerSize(), static_cast<int>(children.size()));
  Place(children, rects);
}

Vector2 GridLayoutGroup::PreferredSize() const {
  return GridPreferredSize(*this, ContainerSize(), static_cast<int>(LayoutChildren().size()));
}

}  // namespace engine
