#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

/// The count of chests waiting on the hub's chest button; the button only takes taps
/// while a chest waits.
class ChestQueueBadge : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> _count;
  engine::Ref<engine::Button> _button;

  void Update() override;
};

}  // namespace game
