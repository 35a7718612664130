/*
 * Rolls the contents of a chest from designer ranges. Produce lists the enabled categories and,
 * with _choseOnlyOne, narrows them to one; it then rolls every category and drops what was not
 * selected. Random ingredients come from the player record and random hats from the SkinsSystem
 * catalogue, so without those only the fixed ids can appear.
 */
#include "rewards/ChestTemplate.h"

#include "bar/Ingredient.h"
#include "engine/core/Random.h"
#include "rewards/SkinsSystem.h"
#include "record/PlayerData.h"

#include <algorithm>

namespace game {
namespace {

enum Category { kGold = 0, kGems = 1, kIngredients = 2, kHats = 3 };

// A category counts as enabled only when both bounds are non-zero.
bool BothSet(const ChestTemplate::Range& range) { return range.x != 0 && range.y != 0; }

std::vector<std::int32_t> CaughtIngredients() {
  std::vector<std::int32_t> ids;
  if (!PlayerData::Instance || !PlayerData::Instance->FishData) return ids;
  for (const auto& [key, record] : *PlayerData::Instance->FishData) {
    if (record.TotalCaught > 0 && record.Ingredient) ids.push_back(record.Ingredient->Id());
  }
  return ids;
}

bool Contains(const std::vector<std::int32_t>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

int Draw(const ChestTemplate::Range& range) {
  // {3, 6} gives 3, 4 or 5. Bounds that meet or are reversed return x without calling the
  // generator.
  return range.y <= range.x ? range.x : engine::Random::Range(range.x, range.y);
}

Chest ChestTemplate::Produce() const {
  std::vector<std::int32_t> enabled;
  if (BothSet(_money)) enabled.push_back(kGold);
  if (BothSet(_gems)) enabled.push_back(kGems);
  // A fixed id enables the category even when its random range is zero.
  if (BothSet(_fishAmount) || !_importantFish.empty()) enabled.push_back(kIngredients);
  if (BothSet(_hatsAmount) || !_importantHats.empty()) enabled.push_back(kHats);
  std::vector<std::int32_t> selected = enabled;
  if (_choseOnlyOne && !enabled.empty()) {
    selected = {enabled[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(enabled.size())))]};
  }
  const auto chosen = [&](int category) { return Contains(selected, category); };

  const int gold = Draw(_money);
  const int gems = Draw(_gems);

  std::vector<std::int32_t> ingredients;
  const std::vector<std::int32_t> caught = CaughtIngredients();
  // With nothing caught there is no element to pick, so random units are skipped; the fixed ids
  // are still added below.
  if (!caught.empty()) {
    while (static_cast<int>(ingredients.size()) < Draw(_fishAmount)) {
      ingredients.push_back(caught[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(caught.size())))]);
    }
  }

  const SkinsData* catalogue = SkinsSystem::Data();
  const int catalogueSize = catalogue ? catalogue->Count() : 0;
  std::vector<std::int32_t> hats;
  // Without a catalogue the limit is 0 or less, so the body does not run and the null pointer is
  // not dereferenced.
  while (static_cast<int>(hats.size()) < std::min(Draw(_hatsAmount), catalogueSize)) {
    std::vector<std::int32_t> eligible;
    for (const HatInfo& hat : *catalogue) {
      // Fixed hats are left out because they are appended later, and hats already picked are left
      // out so that none comes twice.
      if (hat._unlockType == HatUnlockType::Money && !Contains(_importantHats, hat.ID) && !Contains(hats, hat.ID) &&
          !SkinsSystem::GetHatUnlocked(hat.ID)) {
        eligible.push_back(hat.ID);
      }
    }
    // Nothing left to hand out: the chest carries fewer hats rather than a repeat.
    if (eligible.empty()) break;
    hats.push_back(eligible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))]);
  }

  ingredients.insert(ingredients.end(), _importantFish.begin(), _importantFish.end());
  hats.insert(hats.end(), _importantHats.begin(), _importantHats.end());
  // Rolls of unselected categories end here: a money range of {0, 5} is not enabled, so even a
  // roll of 4 pays 0 gold.
  return Chest(_type, chosen(kGold) ? gold : 0, chosen(kGems) ? gems + (catalogueSize == 0 ? 40 : 0) : 0,
               chosen(kIngredients) ? ingredients : std::vector<std::int32_t>{},
               chosen(kHats) ? hats : std::vector<std::int32_t>{});
}

}  // namespace game
