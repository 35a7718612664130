/*
 * Measures the layout children, lets LinearLayout turn those sizes and the group's settings into
 * rectangles, and hands these to Place.
 */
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

void LinearLayoutGroup::PlaceChildren() {
  // The list is fetched once, so sizes and rectangles refer to the same children in the same
  // order.
  const std::vector<RectTransform*> children = LayoutChildren();
  const std::vector<Rect> rects = LinearLayout(*this, ContainerSize(), Sizes(children));
  Place(children, rects);
}

Vector2 LinearLayoutGroup::PreferredSize() const { return LinearPreferredSize(*this, Sizes(LayoutChildren())); }

}  // namespace engine
