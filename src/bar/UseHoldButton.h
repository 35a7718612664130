#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <functional>

namespace game {

class CustomerSpawner;

/// The bar's hold-to-confirm control: opens the evening, or in exit mode leaves for the
/// boat. Usable while no evening plays, and in the evening phase or in exit mode.
class UseHoldButton : public engine::Behaviour {
 public:
  bool Interactable() const;
  /// The hold's progress 0..1: fills the image of the current mode, empties the other.
  void OnHoldProgress(float progress);
  /// The hold was completed.
  void OnHoldCompleted();

  engine::Ref<CustomerSpawner> _spawner;
  /// Exit mode.
  bool _closeToExit = false;
  engine::Ref<engine::Image> _exitImage;
  engine::Ref<engine::Image> _startImage;
  /// Whether the clock stands in the evening; set by the scene.
  std::function<bool()> _isEvening;
  /// Shows the loading overlay and travels to the boat; set by the scene.
  std::function<void()> _exitToBoat;
};

}  // namespace game
