/*
 * Turns a rating into one fill per gathered image through StarFill and applies them by index, so
 * the order of the images decides which star is partial.
 */
#include "bar/StarsView.h"

#include "bar/StarFill.h"
#include "engine/core/GameObject.h"

namespace game {

void StarsView::Awake() { GatherStars(); }

void StarsView::GatherStars() {
  _stars.clear();
  for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true)) _stars.emplace_back(image);
}

void StarsView::RenderStars(float stars) {
  // Only the first reference is probed; if it is gone, the whole row is gathered again.
  if (_stars.empty() || !_stars.front()) GatherStars();
  const std::vector<float> fill = StarFill(stars, static_cast<int>(_stars.size()));
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    if (_stars[i]) _stars[i]->SetFillAmount(fill[i]);
  }
}

}  // namespace game
