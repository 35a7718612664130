/*
 * Turns a chest record into a display row and into the actual payment. LootItems merges the
 * ingredient ids into counted items, and ReceiveLoot credits the stock from that same row, so the
 * row and the payment agree. Ingredients can only be credited while PlayerData::Instance has
 * FishData, because StockedIngredient finds nothing otherwise.
 */
#include "rewards/ChestLoot.h"

#include "bar/Ingredient.h"
#include "bar/IngredientStorage.h"
#include "economy/PlayerMoney.h"
#include "engine/core/Log.h"
#include "rewards/SkinsSystem.h"
#include "record/PlayerData.h"
#include "record/PlayerDataSaver.h"

#include <array>

namespace game {
// Matches on the ingredient's own id, not on the map key, so the scan is linear. Records with no
// linked ingredient are passed over.
const Ingredient* StockedIngredient(std::int32_t id) {
  if (!PlayerData::Instance || !PlayerData::Instance->FishData) return nullptr;
  for (const auto& [key, record] : *PlayerData::Instance->FishData) {
    if (record.Ingredient && record.Ingredient->Id() == id) return record.Ingredient;
  }
  return nullptr;
}

namespace {

const std::vector<std::int32_t>& OrNone(const std::optional<std::vector<std::int32_t>>& ids) {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<std::int32_t> none;
  return ids ? *ids : none;
}

}  // namespace

const std::vector<std::int32_t>& ChestIngredients(const Chest& chest) { return OrNone(chest.Ingredients); }
const std::vector<std::int32_t>& ChestHats(const Chest& chest) { return OrNone(chest.Hats); }

int MoneyPictureIndex(std::int32_t amount) {
  constexpr std::array<std::int32_t, 5> kUpTo{3, 40, 220, 480, 1200};
  for (std::size_t i = 0; i < kUpTo.size(); ++i) {
    // Bounds are inclusive: 220 gives 2, 221 gives 3, and 0 or less gives 0.
    if (amount <= kUpTo[i]) return static_cast<int>(i);
  }
  return 5;
}

float MoneyItemScale(std::int32_t amount) { return amount < 4 ? 0.6f : 1.0f; }

std::vector<LootItem> LootItems(const Chest& chest) {
  std::vector<LootItem> items;
  if (chest.Gold > 0) items.push_back({LootItem::Kind::Gold, 0, chest.Gold});
  if (chest.Gems > 0) items.push_back({LootItem::Kind::Gems, 0, chest.Gems});
  // Ids 7, 3, 7 become 7 with amount 2, then 3 with amount 1.
  for (std::int32_t id : ChestIngredients(chest)) {
    auto found = std::find_if(items.begin(), items.end(), [id](const LootItem& item) {
      return item.kind == LootItem::Kind::Ingredient && item.id == id;
    });
    if (found == items.end()) {
      items.push_back({LootItem::Kind::Ingredient, id, 1});
    } else {
      ++found->amount;
    }
  }
  for (std::int32_t id : ChestHats(chest)) items.push_back({LootItem::Kind::Hat, id, 1});
  return items;
}

void ReceiveLoot(const Chest& chest) {
  if (PlayerData::Instance) {
    ++PlayerData::Instance->ChestsOpenedCount;
    PlayerDataSaver::Save();
  }
  PlayerMoney::AddMoney(Currency::Gold, chest.Gold, true);
  PlayerMoney::AddMoney(Currency::Gems, chest.Gems, true);
  for (const LootItem& item : LootItems(chest)) {
    // Money is already paid above, and hats are unlocked below.
    if (item.kind != LootItem::Kind::Ingredient) continue;
    if (const Ingredient* ingredient = StockedIngredient(item.id)) {
      IngredientStorage::AddIngredientAmount(*ingredient, item.amount);
    } else {
      engine::Log::Error("Chest: no ingredient with id {}; {} units lost", item.id, item.amount);
    }
  }
  for (std::int32_t hat : ChestHats(chest)) SkinsSystem::UnlockHat(hat);
}

}  // namespace game
