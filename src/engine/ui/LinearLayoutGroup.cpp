#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Vector2> Sizes(const std::vector<RectTransform*>& children) {
  std::vector<Vector2> sizes;
  sizes.reserve(children.size());
  for (const RectTransform* child : children) sizes.push_back(child->rect().size());
  return sizes;
}

}  // namespace

LinearLayoutSettings LinearLayoutGroup::Settings() const {
  LinearLayoutSettings settings;
  settings.vertical = _vertical;
  settings.padding = padding;
  settings.spacing = spacing;
  settings.childAlignment = childAlignment;
  settings.controlChildWidth = controlChildWidth;
  settings.controlChildHeight = controlChildHeight;
  settings.expandChildWidth = expandChildWidth;
  settings.expandChildHeight = expandChildHeight;
  settings.reverseArrangement = reverseArrangement;
  return settings;
}

void LinearLayoutGroup::PlaceChildren() {
  const std::vector<RectTransform*> children = LayoutChildren();
  const std::vector<Rect> rects = LinearLayout(Settings(), ContainerSize(), Sizes(children));
  Place(children, rects);
}

Vector2 LinearLayoutGroup::PreferredSize() const { return LinearPreferredSize(Settings(), Sizes(LayoutChildren())); }

}  // namespace engine
