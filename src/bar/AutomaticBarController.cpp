/*
 * Tracks the guests present through the spawner's two static events and picks one target a frame:
 * the cook first, then a guest, else standing still. WalkTowards turns the target's x into a
 * sideways push on the player's movement.
 */
#include "bar/AutomaticBarController.h"

#include "engine/core/GameObject.h"

#include "bar/BarCustomer.h"
#include "bar/BarPlayerMovement.h"
#include "bar/Cook.h"
#include "bar/CustomerSpawner.h"
#include "bar/PlayerInteraction.h"
#include "record/PlayerData.h"

#include <cmath>

namespace game {

void AutomaticBarController::Awake() {
  _spawned = CustomerSpawner::OnCustomerSpawned.Subscribe(
      [this](BarCustomer& customer, std::int32_t) { _customers.emplace_back(customer); });
  _left = CustomerSpawner::OnCustomerLeft.Subscribe([this](BarCustomer& customer, std::int32_t) {
    std::erase_if(_customers, [&customer](const engine::Ref<BarCustomer>& c) { return !c || c.Get() == &customer; });
  });
}

void AutomaticBarController::Update() {
  if (!_spawner || !_spawner->EventPlaying() || !_interactions || !_cook) return;
  const Dish* carried = _interactions->CurrentDish();
  const bool boardUnlocked = PlayerData::Instance && PlayerData::Instance->WasabiBoardUnlocked;
  // A cook short of wasabi calls the player too, but only once the board is unlocked.
  const bool cookCalls = !_cook->Completed().empty() || (_cook->NotEnoughWasabi() && boardUnlocked);
  if (cookCalls && !carried) {
    WalkTowards(_cook->transform().position().x);
    return;
  }
  // The first guest whose dish matches settles the matter: if that guest cannot be served yet, or
  // the hands are empty, the player stands still.
  for (const engine::Ref<BarCustomer>& customer : _customers) {
    if (!customer || customer->DishToEat() != carried) continue;
    if (carried && customer->IsInteractable() && customer->Place()) {
      WalkTowards(customer->Place()->_position);
      return;
    }
    break;
  }
  // Nothing to fetch or bring: stand still rather than run on to the end of the walkway.
  if (_playerMovement) _playerMovement->Move({0.0f, 0.0f});
}

void AutomaticBarController::WalkTowards(float x) {
  if (!_playerMovement) return;
  const float offset = x - _interactions->transform().position().x;
  if (std::abs(offset) <= kArrival) {
    _playerMovement->Move({0.0f, 0.0f});
    return;
  }
  // With the player at x 1 and the target at 3 the offset is 2, beyond kArrival, so the push is
  // +10.
  _playerMovement->Move({offset > 0.0f ? 10.0f : -10.0f, 0.0f});
}

}  // namespace game
