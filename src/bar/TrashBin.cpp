/*
 * Empties the hand through SetDish, so `_onDishChange` is raised before `_onDishThrown`; with
 * empty hands neither is.
 */
#include "bar/TrashBin.h"

#include "bar/PlayerInteraction.h"

namespace game {

void TrashBin::Interact(PlayerInteraction& player) {
  if (!player.CurrentDish()) return;
  player.SetDish(nullptr);
  _onDishThrown();
}

void TrashBin::OnDishChange(const Dish* dish) {
  if (_button) _button->SetActive(dish != nullptr);
}

}  // namespace game
