#pragma once

#include "dive/Submarine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

/// The submarine network of a dive: the chooser of destinations and the rides.
class SubmarineManager : public engine::Behaviour {
 public:
  /// Raised with the destination of every ride; the submarine quests count it (bound
  /// to them in src/scenes, since the quests sit below the dive).
  inline static engine::StaticEvent<Submarine&> OnSubmarineUsed;
};

}  // namespace game
