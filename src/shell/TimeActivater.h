#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "shell/GameTime.h"

namespace game {

/// Raises true or false (the phase is `_timeToActivate`) when created and on every
/// change of the clock.
class TimeActivater : public engine::Behaviour {
 public:
  GameTime _timeToActivate = GameTime::Morning;
  engine::Event<bool> _onTimeChange;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnTimeChanged(const engine::DateTime& date, GameTime time);

  engine::Subscription _clock;
};

}  // namespace game
