#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

GridLayoutSettings GridLayoutGroup::Settings() const {
  GridLayoutSettings settings;
  settings.padding = padding;
  settings.cellSize = cellSize;
  settings.spacing = spacing;
  settings.childAlignment = childAlignment;
  settings.constraint = constraint;
  settings.constraintCount = constraintCount;
  return settings;
}

void GridLayoutGroup::PlaceChildren() {
  const std::vector<RectTransform*> children = LayoutChildren();
  const std::vector<Rect> rects = GridLayout(Settings(), ContainerSize(), static_cast<int>(children.size()));
  Place(children, rects);
}

Vector2 GridLayoutGroup::PreferredSize() const {
  return GridPreferredSize(Settings(), ContainerSize(), static_cast<int>(LayoutChildren().size()));
}

}  // namespace engine
