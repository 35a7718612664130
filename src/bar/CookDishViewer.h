#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

#include <string>
#include <vector>

namespace game {

class Cook;

/// The cook's dish slots over the station: first the finished dishes waiting for the
/// player, then the orders in turn; the dish being cooked shows its time running out.
class CookDishViewer : public engine::Behaviour {
 public:
  /// Redraws every slot from the cook's queues (on the cook's events).
  void Render();

  /// Collects each slot's icon and timer by their names.
  void Awake() override;
  void Start() override;

  engine::Ref<Cook> _cook;
  /// The slots, in order; each holds an icon and a timer child.
  std::vector<engine::Ref<engine::GameObject>> _displayers;
  std::string _iconImageName = "Icon";
  /// The timer is a bar filled along its x scale.
  std::string _timerImageName = "Timer";
  /// Found in each slot, in slot order (null where a slot lacks one).
  std::vector<engine::Ref<engine::SpriteRenderer>> _icons;
  std::vector<engine::Ref<engine::Transform>> _timers;

 private:
  void SetFill(std::size_t slot, float fill);

  std::vector<engine::Sequence> _timerAnimations;
};

}  // namespace game
