#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "shell/GameTime.h"

namespace game {

/// Shows a loading overlay for two seconds of game time after every clock change.
class TimeChangeLoading : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 2.0f;

  engine::Ref<engine::GameObject> _loadingObject;

  void Start() override;
  void OnDisable() override;

 private:
  void OnTimeChanged(const engine::DateTime& date, GameTime time);
  engine::Routine ShowOverlay();

  engine::Subscription _clock;
};

}  // namespace game
