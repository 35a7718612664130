#pragma once

#include "record/Chest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Ingredient;

/// One item of a chest's loot row, as the chest screen shows it.
struct LootItem {
  enum class Kind { Gold, Gems, Ingredient, Hat };
  Kind kind = Kind::Gold;
  /// Ingredient or hat id; unused for money.
  std::int32_t id = 0;
  /// Units of money or ingredient; 1 for a hat.
  std::int32_t amount = 0;
};

/// The chest's ingredient ids (one per unit) and hat ids; empty when the record has none.
const std::vector<std::int32_t>& ChestIngredients(const Chest& chest);
const std::vector<std::int32_t>& ChestHats(const Chest& chest);

/// Which of the six growing coin (or gem) pictures shows `amount`: up to 3, 4–40,
/// 41–220, 221–480, 481–1200, above 1200.
int MoneyPictureIndex(std::int32_t amount);
/// Small money amounts (below 4) show at 0.6 scale.
float MoneyItemScale(std::int32_t amount);

/// The loot row: gold and gems when above 0, one item per distinct ingredient (in order
/// of first appearance, with its unit count), one per hat.
std::vector<LootItem> LootItems(const Chest& chest);

/// The catalogue ingredient with `id` among the player's stock records, or null.
const Ingredient* StockedIngredient(std::int32_t id);

/// Pays a chest: counts it as opened (saved), adds its money straight to the balances,
/// its ingredient units to the stock and unlocks its hats.
void ReceiveLoot(const Chest& chest);

}  // namespace game
