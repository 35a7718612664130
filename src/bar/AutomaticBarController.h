#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <vector>

namespace game {

class BarCustomer;
class BarPlayerMovement;
class Cook;
class CustomerSpawner;
class PlayerInteraction;

/// Walks the player by itself while the evening plays: to the cook when a dish waits
/// and the hands are empty, else to the first guest waiting for the carried dish. It
/// only walks; using what stands in front stays with the player's controls.
class AutomaticBarController : public engine::Behaviour {
 public:
  /// Distance along x that counts as arrived.
  static constexpr float kArrival = 0.2f;

  /// Follows the guests coming and going from the start, also while disabled, so a
  /// controller switched on mid-evening knows the guests already seated.
  void Awake() override;
  void Update() override;

  engine::Ref<CustomerSpawner> _spawner;
  engine::Ref<BarPlayerMovement> _playerMovement;
  engine::Ref<PlayerInteraction> _interactions;
  engine::Ref<Cook> _cook;
  /// Guests present, in arrival order.
  std::vector<engine::Ref<BarCustomer>> _customers;

 private:
  void WalkTowards(float x);

  engine::Subscription _spawned;
  engine::Subscription _left;
};

}  // namespace game
