#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/HoldButton.h"

#include <functional>
#include <optional>

namespace game {

class CustomerSpawner;

/// The bar's hold-to-confirm control: opens the evening, or in exit mode leaves for the
/// boat. Usable while no evening plays (nor has closed), in the evening phase or in exit mode.
class UseHoldButton : public HoldButton {
 public:
  bool Interactable() const override;
  /// The hold's fill 0..1: fills the image of the current mode, empties the other.
  void OnHoldProgress(float progress);
  /// The hold was completed.
  void OnHoldCompleted();

  void Awake() override;
  /// Follows the evening: tints the control and lets its pointer target take presses;
  /// the key presses and releases it.
  void Update() override;

  engine::Ref<CustomerSpawner> _spawner;
  /// Exit mode.
  bool _closeToExit = false;
  engine::Ref<engine::Image> _exitImage;
  engine::Ref<engine::Image> _startImage;
  /// Whether the clock stands in the evening; set by the scene.
  std::function<bool()> _isEvening;
  /// Shows the loading overlay and travels to the boat; set by the scene.
  std::function<void()> _exitToBoat;
  /// The pointer target pressed with it (found by its caption), usable exactly when this is.
  engine::Ref<engine::Selectable> _control;
  /// A key that holds the button as the pointer does, if any.
  std::optional<engine::Key> _key;

 private:
  bool _shownInteractable = true;
};

}  // namespace game
