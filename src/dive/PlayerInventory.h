#pragma once

#include "bar/Ingredient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <cstdint>

namespace game {

/// The dive bag: the (ingredient, stars) entries caught in this dive, limited by weight.
class PlayerInventory : public engine::Behaviour {
 public:
  /// Raised for every entry put into a bag, with its stars; the ingredient quests count
  /// it (bound to them in src/scenes, since the quests sit below the dive).
  inline static engine::StaticEvent<const Ingredient&, std::int32_t> OnAddFishStatic;
};

}  // namespace game
