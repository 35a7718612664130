#pragma once

#include "dive/WaterHoldInteractable.h"

namespace game {

/// An oxygen barrel: after a hold it refills a share of the tank, sinks away and is gone.
class AirBarrel : public WaterHoldInteractable {
 public:
  /// Share of the tank's MaxAmount it refills.
  float _amount = 0.5f;
  bool _interactable = true;

  bool Interactable() const override { return _interactable; }

 protected:
  void InteractAction() override;
};

}  // namespace game
