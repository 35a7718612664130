#pragma once

#include "dive/FishPart.h"
#include "engine/core/Event.h"

namespace game {

class FishMovement;

/// Bites: touching an available player takes a share of its tank and knocks the fish back.
class FishCollisions : public FishPart {
 public:
  bool _stopOnBite = true;
  engine::Event<> _onBite;

  void Start() override;
  void OnCatched() override { _canDealDamage = false; }
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  bool _canDealDamage = true;
  bool _attacked = false;
  FishMovement* _movement = nullptr;
};

}  // namespace game
