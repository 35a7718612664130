#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

/// An underwater crate, opened with a hold; it releases loot (or the wasabi board).
class Crate : public engine::Behaviour {
 public:
  /// Raised for every crate opened; the crate quests count it (bound to them in
  /// src/scenes, since the quests sit below the dive).
  inline static engine::StaticEvent<Crate&> OnChestOpened;
};

}  // namespace game
