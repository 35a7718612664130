#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace game {

/// Stored as its integer; only chooses the chest's pictures.
enum class ChestType : std::int32_t { Default = 0, Rare = 1, Epic = 2, Hat = 3 };

/// A reward waiting in one of the player record's chest queues.
struct Chest {
  Chest() = default;
  Chest(ChestType type, std::int32_t gold, std::int32_t gems, std::vector<std::int32_t> ingredients = {},
        std::vector<std::int32_t> hats = {})
      : Type(type), Gold(gold), Gems(gems), Ingredients(std::move(ingredients)), Hats(std::move(hats)) {}

  ChestType Type = ChestType::Default;
  std::int32_t Gold = 0;
  std::int32_t Gems = 0;
  /// Ingredient ids, one entry per unit; null in a stored chest that had none listed.
  std::optional<std::vector<std::int32_t>> Ingredients;
  /// Hat ids unlocked on opening; null in a stored chest that had none listed.
  std::optional<std::vector<std::int32_t>> Hats;

  /// The stored members (see engine::JsonRecord).
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& member) {
    member("chest_type", self.Type);
    member("gold", self.Gold);
    member("gems", self.Gems);
    member("ingredients", self.Ingredients);
    member("hats", self.Hats);
  }
};

}  // namespace game
