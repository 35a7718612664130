#pragma once

#include "dive/FishPart.h"

namespace game {

/// The fish's hit points; at 0 or below the fish dies.
class FishHealth : public FishPart {
 public:
  void Start() override;
  /// Ignored for a dead fish or one that cannot be killed.
  void TakeDamage(int amount);
  int CurrentHealth() const { return _currentHealth; }

 private:
  int _currentHealth = 0;
  bool _started = false;
};

}  // namespace game
