#include "dive/PlayerHarpoon.h"

#include "dive/DiveStats.h"
#include "dive/Fish.h"
#include "dive/FishHealth.h"
#include "dive/FishPresenter.h"
#include "dive/FishSounds.h"
#include "dive/HarpoonRotator.h"
#include "dive/PlayerInventory.h"
#include "dive/PlayerPresenter.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {

// Harpoon catches always carry two stars.
constexpr int kCatchStars = 2;

}  // namespace

void PlayerHarpoon::Awake() { _player = GetComponentInParent<PlayerPresenter>(); }

void PlayerHarpoon::Start() {
  if (_spear) _spear->SetHarpoon(*this, _rotator.Get());
}

void PlayerHarpoon::OnStateChange(PlayerMovement::State state) { _isAiming = state == PlayerMovement::State::Aiming; }

void PlayerHarpoon::Fire() {
  if (_isAiming && _spear) _spear->Fire();
}

void PlayerHarpoon::HarpoonStateChanged() {
  if (!_spear) return;
  const SpearState state = _spear->CurrentState();
  if (state == SpearState::Idle) PutFishInInventory();
  _harpoonEvents._onStateChange.Invoke(state);
}

bool PlayerHarpoon::HandleFish(FishPresenter& fish) {
  const Fish* entry = fish.GetFish();
  if (!entry) return false;
  if (fish.Dead()) {
    // A carcass has given its loot already: landing it would give it twice.
    _spear->ReturnSpear();
    return false;
  }
  _fishEvents._onFishCame.Invoke(*entry);
  _fishToCatch = &fish;
  const float needed = fish.NeededForce();
  if (entry->_fishInfo._canBeCaught && needed <= 2.0f * _harpoonForce) {
    _spear->SetFish(&fish);
    if (needed <= _harpoonForce) {
      CatchFish(fish);
    } else {
      _fishEvents._onHardFishCame.Invoke(*entry);
    }
    return true;
  }
  _fishToCatch = nullptr;
  FishSounds::PlayHarpoonBounceSound();
  BreakFree(fish);
  return false;
}

void PlayerHarpoon::CatchFish(FishPresenter& fish) {
  _fishToCatch = nullptr;
  _spear->ReturnSpear(fish);
  if (fish.GetFish()) _fishEvents._onFishCatch.Invoke(*fish.GetFish());
}

void PlayerHarpoon::FinishHardFish(bool win) {
  if (!_spear) return;
  FishPresenter* fish = _fishToCatch.Get();
  if (!fish || fish->Dead()) {
    // The fish went or died during the duel (eaten, killed; a dead one drops its own
    // loot): the spear comes home empty instead of staying stuck.
    _fishToCatch = nullptr;
    if (_spear->CurrentState() == SpearState::Stuck) {
      _spear->SetFish(nullptr);
      _spear->ReturnSpear();
    }
    return;
  }
  if (win) {
    CatchFish(*fish);
    return;
  }
  _spear->SetFish(nullptr);
  _fishToCatch = nullptr;
  BreakFree(*fish);
}

void PlayerHarpoon::BreakFree(FishPresenter& fish) {
  engine::Ref<FishPresenter> alive(fish);
  _spear->ReturnSpear();
  if (fish.GetFish()) _fishEvents._onFishBroke.Invoke(*fish.GetFish());
  if (FishHealth* health = alive ? alive->Part<FishHealth>() : nullptr) {
    health->TakeDamage(static_cast<int>(HarpoonDamage()));
  }
}

void PlayerHarpoon::PutFishInInventory() {
  FishPresenter* fish = _spear->CurrentFish();
  if (!fish || !fish->GetFish()) return;
  const Fish& entry = *fish->GetFish();
  PlayerInventory* bag = _player ? _player->GetPlayerInventory() : nullptr;
  const engine::Vector3 p = fish->transform().position();
  for (const Ingredient* item : entry._fishInfo._loot) {
    if (!item) continue;
    // What does not fit is not lost: it drops into the water where the fish was.
    if (!bag || !bag->TryAddIngredient(*item, kCatchStars)) {
      FishPresenter::OnLootReleasedStatic.Invoke(*item, kCatchStars, {p.x, p.y});
    }
  }
  _fishEvents._onFishGot.Invoke(entry);
  engine::Destroy(fish->gameObject());
  _spear->SetFish(nullptr);
}

}  // namespace game
