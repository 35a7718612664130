/*
 * Turns one data entry into a ChestTemplate and refuses entries whose contents could not be given
 * out. Ranges and flags are read first, then the named fish and hats are checked against the
 * catalogues passed in. The closing checks depend on that order: the hat supply is counted once
 * the important hats are known, and the emptiness test looks at the finished template.
 */
#include "rewards/ChestTemplateLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::array<engine::EnumName<ChestType>, 4> kChestTypeNames{{
    {"Default", ChestType::Default},
    {"Rare", ChestType::Rare},
    {"Epic", ChestType::Epic},
    {"Hat", ChestType::Hat},
}};

// An absent field yields a default range. A present one excludes its upper bound, so [3, 8] means
// 3 to 7. The size is checked first because the next check indexes both elements.
ChestTemplate::Range ReadRange(const engine::DataNode& entry, std::string_view field) {
  const auto node = entry.OptionalChild(field);
  if (!node) return {};
  const std::vector<int> bounds = node->Value<std::vector<int>>();
  if (bounds.size() != 2) node->Fail("expected [x, y]: from x up to y - 1");
  if (bounds[0] < 0 || bounds[0] > bounds[1]) node->Fail("expected 0 <= x <= y");
  return {bounds[0], bounds[1]};
}

// A category counts as enabled only when both bounds are non-zero.
bool Enabled(const ChestTemplate::Range& range) { return range.x != 0 && range.y != 0; }

}  // namespace

ChestTemplate LoadChestTemplate(const engine::DataNode& entry, const engine::IdIndex<Ingredient>& ingredients,
                                const SkinsData& hats) {
  ChestTemplate chest;
  chest._type = entry.RequiredEnum<ChestType>("type", kChestTypeNames);
  chest._choseOnlyOne = entry.Optional<bool>("choseOnlyOne", false);
  chest._money = ReadRange(entry, "money");
  chest._gems = ReadRange(entry, "gems");
  chest._fishAmount = ReadRange(entry, "fishAmount");
  chest._hatsAmount = ReadRange(entry, "hatsAmount");
  for (const engine::DataNode& id : entry.OptionalArray("importantFish")) {
    chest._importantFish.push_back(ingredients.Resolve(id).Id());
  }
  for (const engine::DataNode& id : entry.OptionalArray("importantHats")) {
    const int hat = id.Value<int>();
    // With 10 catalogue entries the accepted ids are 1 to 9.
    if (hat <= 0 || hat >= hats.Count()) id.Fail(fmt::format("no hat with id {} (hats are 1..{})", hat, hats.Count() - 1));
    chest._importantHats.push_back(hat);
  }

  // Random hats are drawn among the Money hats not named as important ones.
  const auto drawable = std::count_if(hats.begin(), hats.end(), [&](const HatInfo& hat) {
    return hat._unlockType == HatUnlockType::Money &&
           std::find(chest._importantHats.begin(), chest._importantHats.end(), hat.ID) == chest._importantHats.end();
  });
  // Since y is exclusive, the largest draw is y - 1: [1, 4] may ask for 3 hats and fails when 2
  // are drawable. A y of 0 gives -1 and passes.
  if (chest._hatsAmount.y - 1 > drawable) {
    entry.FailAt("hatsAmount", fmt::format("asks for up to {} random hats, but only {} Money hats can be drawn",
                                           chest._hatsAmount.y - 1, drawable));
  }

  // Gems [0, 5] alone is refused here, because its zero lower bound leaves the category disabled.
  const bool anyEnabled = Enabled(chest._money) || Enabled(chest._gems) || Enabled(chest._fishAmount) ||
                          !chest._importantFish.empty() || Enabled(chest._hatsAmount) || !chest._importantHats.empty();
  if (!anyEnabled) entry.Fail("the chest would always be empty");
  return chest;
}

}  // namespace game
