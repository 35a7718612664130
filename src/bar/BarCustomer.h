#pragma once

#include "bar/Dish.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

/// One guest of the evening: walks in to a free seat, orders one dish, waits for it,
/// pays, eats and leaves.
class BarCustomer : public engine::Behaviour {
 public:
  /// Raised for every dish a guest was served, after the guest's own OnServed; the food
  /// quests count it (bound to them in src/scenes, since the quests sit below the bar).
  inline static engine::StaticEvent<BarCustomer&, const Dish&> OnServedStatic;
};

}  // namespace game
