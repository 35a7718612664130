#pragma once

#include "dive/HarpoonSpear.h"
#include "dive/PlayerMovement.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class Fish;
class FishPresenter;
class HarpoonRotator;
class PlayerPresenter;

/// The harpoon gun: fires the spear while the player aims and decides what a hit fish
/// does: landed when the gun is strong enough, a tapping duel when it needs up to twice
/// the gun's force, otherwise it breaks free and takes damage. A landed fish's loot goes
/// into the bag when the spear is home.
class PlayerHarpoon : public engine::Behaviour {
 public:
  struct FishEvents {
    engine::Event<const Fish&> _onFishCame;
    engine::Event<const Fish&> _onHardFishCame;
    engine::Event<const Fish&> _onFishBroke;
    engine::Event<const Fish&> _onFishCatch;
    engine::Event<const Fish&> _onFishGot;
  };
  struct HarpoonEvents {
    engine::Event<SpearState> _onStateChange;
  };

  /// Pulling force of the gun.
  float _harpoonForce = 20.0f;
  engine::Ref<HarpoonSpear> _spear;
  engine::Ref<engine::Transform> _firingPoint;
  engine::Ref<HarpoonRotator> _rotator;
  FishEvents _fishEvents;
  HarpoonEvents _harpoonEvents;

  float Force() const { return _harpoonForce; }
  engine::Transform* FiringPoint() const { return _firingPoint.Get(); }
  HarpoonSpear* Spear() const { return _spear.Get(); }
  /// The fish of the pending catch or duel, or null.
  FishPresenter* FishToCatch() const { return _fishToCatch.Get(); }

  void Awake() override;
  void Start() override;
  void OnStateChange(PlayerMovement::State state);
  /// Fires the spear; only while aiming.
  void Fire();
  /// The duel's result.
  void FinishHardFish(bool win);
  /// Called by the spear on each of its state changes.
  void HarpoonStateChanged();
  /// The spear hit `fish`; true when the spear holds it.
  bool HandleFish(FishPresenter& fish);

 private:
  void CatchFish(FishPresenter& fish);
  void BreakFree(FishPresenter& fish);
  void PutFishInInventory();

  engine::Ref<PlayerPresenter> _player;
  bool _isAiming = false;
  engine::Ref<FishPresenter> _fishToCatch;
};

}  // namespace game
