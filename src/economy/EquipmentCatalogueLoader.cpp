/*
 * Turns the equipment JSON into an EquipmentCatalogue and checks it on the way, so that the rest
 * of the game can rely on its rules. ReadStat and ReadCost each parse and check one record by
 * itself; LoadEquipmentCatalogue then applies the rules that span records, such as repeated or
 * absent types. Array order is kept throughout, since it is also the display and button order.
 */
#include "economy/EquipmentCatalogueLoader.h"

#include "engine/data/TranslationKeys.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

constexpr engine::ValueRange<int> kLevel{0, 1000};
constexpr engine::ValueRange<int> kPrice{0, 100000000};
// -1 is the "cannot be bought" mark; anything below it is a typo.
constexpr engine::ValueRange<int> kTablePrice{-1, 100000000};
// A free or worthless exchange offer would be a designer slip, not a deal.
constexpr engine::ValueRange<int> kOfferGems{1, 1000000};
constexpr engine::ValueRange<int> kOfferGold{1, 100000000};

// The enum value is the index into the table, so the names must stay in value order: Harpoon is 3
// and reads the fourth entry.
std::string_view NameOf(EquipmentType type) {
  return kEquipmentTypeNames[static_cast<std::size_t>(type)].name;
}

EquipmentStat ReadStat(const engine::DataNode& entry, const engine::DataTables& tables) {
  EquipmentStat stat;
  stat._type = entry.RequiredEnum<EquipmentType>("type", kEquipmentTypeNames);
  // The field's current value is passed as the fallback, so an entry without a level keeps the
  // struct's default of 1. The rule type, default value and increment below work the same way.
  stat._level = entry.Optional<int>("level", stat._level, kLevel);
  stat._name = entry.Required<std::string>("name");
  if (stat._name.empty()) entry.FailAt("name", "empty name");
  const std::string key = engine::TranslationKey(stat._name);
  // Both texts hang on the name: the key itself and the key with "_description" must exist in the
  // table. Either failure is reported at the name node, because that is the field to correct.
  tables.texts.Require(entry.Child("name"), key);
  tables.texts.Require(entry.Child("name"), key + "_description");
  stat._description = entry.Optional<std::string>("description", "");
  stat._sprite = tables.sprites.Read(entry, "sprite");
  stat._incrementType = entry.OptionalEnum<StatIncrementType>("incrementType", stat._incrementType, kStatIncrementTypeNames);
  stat._defaultValue = entry.Optional<float>("defaultValue", stat._defaultValue);
  stat._increment = entry.Optional<float>("increment", stat._increment);
  // The square-root rule divides by the increment.
  if (stat._incrementType == StatIncrementType::Sqrt && stat._increment == 0.0f) {
    entry.FailAt("increment", "the Sqrt rule divides by the increment; it cannot be 0");
  }
  stat._values = entry.Optional<std::vector<float>>("values", {});
  return stat;
}

EquipmentCost ReadCost(const engine::DataNode& node) {
  EquipmentCost cost;
  cost.IncrementType = node.OptionalEnum<StatIncrementType>("incrementType", cost.IncrementType, kStatIncrementTypeNames);
  if (cost.IncrementType == StatIncrementType::Sqrt || cost.IncrementType == StatIncrementType::Log) {
    node.FailAt("incrementType", "prices grow Linear or Pow; Sqrt and Log would make every level past the table free");
  }
  cost.DefaultPrice = node.Required<int>("defaultPrice", kPrice);
  cost.PriceIncrment = node.Required<int>("priceIncrment", kPrice);
  // Position is the current level, so [100, -1, 300] prices the step from level 0 at 100, blocks
  // the step from level 1 and prices the step from level 2 at 300. This is why the entries use the
  // range that admits -1.
  for (const engine::DataNode& price : node.OptionalArray("specificCost")) {
    cost.SpecificCost.push_back(price.Value(kTablePrice));
  }
  return cost;
}

}  // namespace

EquipmentCatalogue LoadEquipmentCatalogue(const engine::DataNode& root, const engine::DataTables& tables) {
  EquipmentCatalogue catalogue;
  for (const engine::DataNode& entry : root.Array("stats")) {
    EquipmentStat stat = ReadStat(entry, tables);
    // The search runs before the new stat is appended, otherwise it would find itself.
    const bool repeated = std::any_of(catalogue._statsList.begin(), catalogue._statsList.end(),
                                      [&](const EquipmentStat& other) { return other._type == stat._type; });
    if (repeated) entry.FailAt("type", fmt::format("a second stat for {}", NameOf(stat._type)));
    catalogue._statsList.push_back(std::move(stat));
  }
  // Repeats are already rejected above, so finding every type here means exactly one stat for
  // each.
  for (const auto& [name, type] : kEquipmentTypeNames) {
    const bool present = std::any_of(catalogue._statsList.begin(), catalogue._statsList.end(),
                                     [type = type](const EquipmentStat& stat) { return stat._type == type; });
    if (!present) root.FailAt("stats", fmt::format("no stat for {}", name));
  }

  catalogue._defaultCost = ReadCost(root.Child("defaultCost"));
  for (const engine::DataNode& entry : root.OptionalArray("costs")) {
    EquipmentCost cost = ReadCost(entry);
    // The type is read here and not in ReadCost because the default record goes through ReadCost
    // too and needs no type.
    cost.Type = entry.RequiredEnum<EquipmentType>("type", kEquipmentTypeNames);
    const bool repeated = std::any_of(catalogue._specificCost.begin(), catalogue._specificCost.end(),
                                      [&](const EquipmentCost& other) { return other.Type == cost.Type; });
    // Only the first record of a type would ever be used.
    if (repeated) entry.FailAt("type", fmt::format("a second price record for {}", NameOf(cost.Type)));
    catalogue._specificCost.push_back(std::move(cost));
  }
  for (const engine::DataNode& entry : root.OptionalArray("exchange")) {
    // The values are passed by position, gems before gold, and must match the field order of
    // ExchangeOffer.
    catalogue._exchangeRate.push_back({entry.Required<int>("gems", kOfferGems), entry.Required<int>("gold", kOfferGold)});
  }
  return catalogue;
}

}  // namespace game
