#pragma once

#include "dive/WaterHoldInteractable.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace game {

class Ingredient;

/// An underwater crate, opened with a hold. 700 ms after it opens it releases ingredients
/// the player has caught before, or a few gems, or (while the wasabi-board quest waits
/// for it) the board; then it is no longer usable, though it stays where it is.
class Crate : public WaterHoldInteractable {
 public:
  /// Raised for every crate opened; the crate quests count it (bound to them in
  /// src/scenes, since the quests sit below the dive).
  inline static engine::StaticEvent<Crate&> OnChestOpened;
  /// A board came out of a crate in this scene; reset when a crate starts.
  inline static bool _boardSpawned = false;

  bool _interactable = true;
  /// The ingredient store's catalogue (owned by it), what the default loot picks from.
  std::vector<const Ingredient*> _ingredients;
  /// Raised with the gems a crate gave.
  engine::Event<std::int32_t> _onGemsFound;

  bool Interactable() const override { return _interactable; }
  void Start() override;

 protected:
  void InteractAction() override;

 private:
  engine::Task<void> ReleaseLoot();
  engine::Vector2 DropPoint() const;
  bool SpawnBoard();
  void SpawnIngredients(const std::vector<const Ingredient*>& caught);
  void GiveGems();
};

}  // namespace game
