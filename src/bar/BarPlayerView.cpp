/*
 * Keeps the last facing when x is zero, and leaves the old icon on the hidden plate when no dish
 * is carried.
 */
#include "bar/BarPlayerView.h"

#include "bar/Dish.h"

namespace game {

void BarPlayerView::OnMove(engine::Vector2 move) {
  if (_body && move.x != 0.0f) _body->flipX = move.x > 0.0f;
}

void BarPlayerView::OnDishChange(const Dish* dish) {
  if (_plate) _plate->SetActive(dish != nullptr);
  if (_plateDish && dish) _plateDish->sprite = dish->Icon();
}

}  // namespace game
