#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on: turning one on turns the others off.
class ToggleGroup : public Behaviour {
 public:
  /// When false, clicking the toggle that is on leaves it on.
  bool allowSwitchOff = false;

  /// Called by Toggle::SetGroup.
  void Register(Toggle& toggle);
  void Unregister(const Toggle& toggle);
  /// Turns off every other toggle of the group (each raising its own event).
  void NotifyToggleOn(const Toggle& toggle);
  bool AnyTogglesOn() const;

 private:
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
