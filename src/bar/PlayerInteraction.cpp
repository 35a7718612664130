#include "bar/PlayerInteraction.h"

#include "engine/core/GameObject.h"

#include "bar/BarInteractable.h"
#include "bar/BarInterractionPlaces.h"

#include <cmath>

namespace game {

void PlayerInteraction::Start() { _onDishChange(nullptr); }

void PlayerInteraction::FixedUpdate() {
  if (_barInterractionPlaces) _barInterractionPlaces->TriggerHighlight(*this, _treshold);
}

bool PlayerInteraction::TryInteract() {
  if (!_barInterractionPlaces) return false;
  const engine::Vector3 position = transform().position();
  BarInterractionPlaces::PlaceRef place;
  if (_barInterractionPlaces->TryGetClosestPlace(position, place, _treshold)) {
    place->Interact(*this);
    return true;
  }
  // The bin's place is not a seat of the counter, but standing at it with the same key
  // throws the dish away, as its button does.
  const BarInterractionPlaces::PlaceRef& bin = _barInterractionPlaces->_trashPosition;
  if (bin->IsInteractable() && std::abs(bin->_position - position.x) <= _treshold) {
    bin->Interact(*this);
    return true;
  }
  return false;
}

void PlayerInteraction::SetDish(const Dish* dish) {
  _currentDish = dish;
  _onDishChange(dish);
}

}  // namespace game
