#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Subscription.h"
#include "shell/GameTime.h"

namespace game {

/// Shows its object only in one phase of the day (or, inverted, in every other one).
/// It stays subscribed to the clock while its object is hidden, which is how it
/// reappears.
class TimeEnabler : public engine::Behaviour {
 public:
  GameTime _enableIf = GameTime::Morning;
  /// False keeps the object hidden whatever the phase.
  bool _canActivete = true;
  bool _invert = false;
  /// True once it started.
  bool _inited = false;

  /// Whether the object should show now.
  bool CanActivete() const;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Apply();
  void OnTimeChanged(const engine::DateTime& date, GameTime time);

  engine::Subscription _clock;
};

}  // namespace game
