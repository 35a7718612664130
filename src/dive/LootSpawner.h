#pragma once

#include "dive/Loot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class Ingredient;

/// Puts pickups into the water: the loot fish release (and the harpoon's overflow), and
/// what crates hold. One per scene, registered when created; the static Spawn calls do
/// nothing without it.
class LootSpawner : public engine::Behaviour {
 public:
  /// The pickup template.
  engine::Prefab<Loot> _lootPrefab;
  /// Relays every claimed pickup while enabled (null for a pickup with its own claim).
  engine::Event<const Ingredient*> _onLootClaimed;

  /// A pickup carrying `ingredient` with `stars` at `position`, scaled in; null without a spawner.
  static Loot* Spawn(engine::Vector2 position, const Ingredient& ingredient, std::int32_t stars);
  /// A pickup whose claim is `action`, pictured with `sprite`; null without a spawner.
  static Loot* Spawn(engine::Vector2 position, std::function<bool()> action, const std::string& sprite);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static Loot* Place(engine::Vector2 position);

  std::vector<engine::Subscription> _feeds;
};

}  // namespace game
