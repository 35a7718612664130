#pragma once

#include "dive/SubmarineManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The submarine chooser's keys on desktop, while it is open: Left and Right look at the
/// previous and next offer, E or Enter takes the ride (or the ride for a video) shown, Q
/// stays.
class SubmarineChooserKeys : public engine::Behaviour {
 public:
  engine::Ref<SubmarineManager> _manager;

  void Update() override;
};

}  // namespace game
