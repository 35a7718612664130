#include "bar/PlayerDishPanel.h"

#include "bar/Dish.h"
#include "engine/core/GameObject.h"

namespace game {

void PlayerDishPanel::Render(const Dish* dish) {
  if (!_image) return;
  _image->gameObject().SetActive(dish != nullptr);
  if (dish) _image->sprite = dish->Icon();
}

}  // namespace game
