#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <optional>

namespace game {

/// The count of chests waiting on the hub's chest button; the button only takes taps
/// while a chest waits.
class ChestQueueBadge : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> _count;
  engine::Ref<engine::Button> _button;

  void Update() override;

 private:
  /// The count the badge shows; unset until the first frame.
  std::optional<std::size_t> _shown;
};

}  // namespace game
