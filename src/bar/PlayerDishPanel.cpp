/*
 * Switches the carried-dish panel; a null dish hides it and leaves the old icon set.
 */
#include "bar/PlayerDishPanel.h"

#include "bar/Dish.h"
#include "engine/core/GameObject.h"

namespace game {

void PlayerDishPanel::Render(const Dish* dish) {
  if (_panel) _panel->SetActive(dish != nullptr);
  if (_image && dish) _image->sprite = dish->Icon();
}

}  // namespace game
