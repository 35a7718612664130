#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

/// The wasabi-rubbing minigame at the bar.
class WasabiMinigame : public engine::Behaviour {
 public:
  /// Raised when the tutorial game ends; the wasabi board quest completes on it (bound
  /// in src/scenes, since the quests sit below the bar).
  inline static engine::StaticEvent<> OnTutorialCompleted;
};

}  // namespace game
