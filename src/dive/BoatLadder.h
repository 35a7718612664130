#pragma once

#include "dive/WaterInteractable.h"

#include <functional>

namespace game {

/// The boat's ladder at the surface: using it climbs out and ends the dive.
class BoatLadder : public WaterInteractable {
 public:
  /// Leaves the dive (scene travel); set by the scene.
  std::function<void()> _climbOut;

  bool Interactable() const override { return static_cast<bool>(_climbOut); }

 protected:
  void InteractAction() override { _climbOut(); }
};

}  // namespace game
