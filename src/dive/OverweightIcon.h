#pragma once

#include "dive/PlayerInventory.h"
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string>

namespace game {

/// The icon that warns of a bag over its limit: shown while the bag is past it, and
/// blinking crossed-out once the bag refuses more.
class OverweightIcon : public engine::Behaviour {
 public:
  /// Seconds between the two looks of the blink.
  static constexpr float kBlinkSeconds = 0.8f;

  engine::Ref<PlayerInventory> _inventory;
  std::string _overweight;
  std::string _fullOverweight;
  std::string _fullOverweightCrossed;
  engine::Ref<engine::Image> _image;

  void Start() override;
  /// Shows the bag's state now; bound to the bag's changes.
  void Render();

 private:
  engine::Routine Blink();
  engine::Coroutine _blink;
};

}  // namespace game
