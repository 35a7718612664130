#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class BarInterractionPlaces;
class Dish;

/// The player's hand at the bar: carries at most one dish and uses whatever stands in
/// front of the player.
class PlayerInteraction : public engine::Behaviour {
 public:
  /// Uses the closest usable place within `_treshold`; with none, the bin when the
  /// player stands at it. False when nothing was in reach.
  bool TryInteract();
  /// Carries `dish` (null: nothing) and raises `_onDishChange`.
  void SetDish(const Dish* dish);
  void FreeDish() { SetDish(nullptr); }
  /// The carried dish, or null.
  const Dish* CurrentDish() const { return _currentDish; }

  void Start() override;
  void FixedUpdate() override;

  /// Reach along the counter, world units.
  float _treshold = 0.5f;
  engine::Ref<BarInterractionPlaces> _barInterractionPlaces;
  /// Raised with the carried dish (null: none) whenever it changes, and at start.
  engine::Event<const Dish*> _onDishChange;

 private:
  const Dish* _currentDish = nullptr;
};

}  // namespace game
