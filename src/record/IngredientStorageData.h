#pragma once

#include <cstdint>

namespace game {

class Ingredient;

/// The player's stock of one catalogue ingredient, kept in PlayerData::FishData under the
/// ingredient's SaveKey(). A value: every change builds a new record and writes it back.
struct IngredientStorageData {
  IngredientStorageData() = default;
  IngredientStorageData(const game::Ingredient* ingredient, std::int32_t amount, std::int32_t totalCaught,
                        std::int32_t maxStarsAmount)
      : Ingredient(ingredient), Amount(amount), TotalCaught(totalCaught), MaxStarsAmount(maxStarsAmount) {}

  /// The catalogue entry (owned by the catalogue); not stored, restored by the load.
  const game::Ingredient* Ingredient = nullptr;
  /// Units in stock.
  std::int32_t Amount = 0;
  /// Units ever received; never decreases.
  std::int32_t TotalCaught = 0;
  /// Best star rating of any specimen brought home.
  std::int32_t MaxStarsAmount = 0;

  /// The stored members (see engine::JsonRecord).
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& member) {
    member("amount", self.Amount);
    member("total_amount", self.TotalCaught);
    member("max_stars", self.MaxStarsAmount);
  }
};

}  // namespace game
