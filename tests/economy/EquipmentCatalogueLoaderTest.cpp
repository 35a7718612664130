/*
 * Feeds small equipment files to LoadEquipmentCatalogue and checks the exact error for each broken
 * one and the loaded values for a good one. Equipment assembles the JSON from fragments, Load
 * parses it against a small fixed set of sprites and translations, and then asks the document
 * whether every field was read. The fragments are joined as plain text, so their commas and line
 * breaks matter.
 */
#include "economy/EquipmentCatalogueLoader.h"

#include "engine/data/DataTestSupport.h"

#include <gtest/gtest.h>

namespace {

const datatest::Tables& Tables() {
  // Built once and shared by the tests. "hose" is listed without "hose_description" on purpose,
  // because one case needs a stat whose description has no translation.
  static const datatest::Tables tables({"e"}, {"tank", "tank_description", "suit", "suit_description", "bag",
                                               "bag_description", "gun", "gun_description", "blade", "blade_description",
                                               "hose"});
  return tables;
}

// The entries of a JSON array without its brackets and without a trailing comma, so a test can
// append another entry. Keep the Knife last and on its own line: one case cuts it off at the last
// comma followed by a line break.
constexpr const char* kStats = R"(
    {"type": "AirTank", "name": "Tank", "sprite": "e", "defaultValue": 30, "increment": 8},
    {"type": "DivingSuit", "name": "Suit", "sprite": "e", "defaultValue": 20, "increment": 10},
    {"type": "Inventory", "name": "Bag", "sprite": "e", "values": [0, 8, 10], "defaultValue": 4, "increment": 4},
    {"type": "Harpoon", "name": "Gun", "sprite": "e", "incrementType": "Pow", "defaultValue": 4, "increment": 1.25},
    {"type": "Knife", "name": "Blade", "sprite": "e", "level": 0, "values": [0], "defaultValue": 10, "increment": 5})";

// Stats and costs are array contents and may be empty, while defaultCost is a whole object and
// replaces the default one completely.
std::string Equipment(const std::string& stats, const std::string& costs, const std::string& defaultCost =
                                                                            R"({"defaultPrice": 100, "priceIncrment": 50})") {
  return R"({"stats": [)" + stats + R"(], "defaultCost": )" + defaultCost + R"(, "costs": [)" + costs + "]}";
}

game::EquipmentCatalogue Load(const std::string& json) {
  const auto doc = datatest::Doc("data/equipment.json", json);
  auto catalogue = game::LoadEquipmentCatalogue(doc->Root(), Tables().Get());
  // Must come after the load, which marks fields as read. This is what turns a field the loader
  // does not use, such as a type in defaultCost, into an "unknown field" error.
  doc->CheckAllRead();
  return catalogue;
}

TEST(EquipmentCatalogueLoaderTest, BrokenStatsAndPricesNameTheirFault) {
  const std::string stats = kStats;
  // Drops everything from the last comma and line break on, which leaves four stats and valid
  // JSON.
  const std::string withoutKnife = stats.substr(0, stats.rfind(",\n"));
  struct Case {
    const char* name;
    std::string json;
    const char* message;
  };
  // Positions in the messages count from 0, so a stat appended to the five of kStats is /stats/5.
  // Several cases hold just one faulty stat and still expect that stat's own error, so faults
  // inside an entry must be reported before missing stats are.
  const Case cases[] = {
      {"a stat missing", Equipment(withoutKnife, ""), "data/equipment.json: /stats: no stat for Knife"},
      {"a stat twice", Equipment(stats + R"(, {"type": "AirTank", "name": "Tank", "sprite": "e"})", ""),
       "data/equipment.json: /stats/5/type: a second stat for AirTank"},
      {"bad type name", Equipment(R"({"type": "Airtank", "name": "Tank", "sprite": "e"})", ""),
       R"(data/equipment.json: /stats/0/type: unknown name "Airtank" (expected one of AirTank, DivingSuit, Inventory, Harpoon, Knife))"},
      {"square root over zero", Equipment(R"({"type": "AirTank", "name": "Tank", "sprite": "e", "incrementType": "Sqrt", "increment": 0})", ""),
       "data/equipment.json: /stats/0/increment: the Sqrt rule divides by the increment; it cannot be 0"},
      {"description without translation", Equipment(R"({"type": "AirTank", "name": "Hose", "sprite": "e"})", ""),
       R"(data/equipment.json: /stats/0/name: no translation "hose_description")"},
      {"price below the lock mark",
       Equipment(stats, R"({"type": "Knife", "defaultPrice": 1, "priceIncrment": 1, "specificCost": [120, 150, -2]})"),
       "data/equipment.json: /costs/0/specificCost/2: -2 is out of range -1..100000000"},
      {"free levels past the table",
       Equipment(stats, R"({"type": "Knife", "incrementType": "Log", "defaultPrice": 1, "priceIncrment": 1})"),
       "data/equipment.json: /costs/0/incrementType: prices grow Linear or Pow; Sqrt and Log would make every level past the table free"},
      {"two price records for a stat",
       Equipment(stats, R"({"type": "Knife", "defaultPrice": 1, "priceIncrment": 1}, {"type": "Knife", "defaultPrice": 2, "priceIncrment": 1})"),
       "data/equipment.json: /costs/1/type: a second price record for Knife"},
      {"price record without a stat", Equipment(stats, R"({"defaultPrice": 1, "priceIncrment": 1})"),
       "data/equipment.json: /costs/0/type: missing required field"},
      {"default record with a type", Equipment(stats, "", R"({"type": "Knife", "defaultPrice": 100, "priceIncrment": 50})"),
       "data/equipment.json: /defaultCost/type: unknown field"},
      {"a free exchange offer",
       R"({"stats": [)" + stats + R"(], "defaultCost": {"defaultPrice": 1, "priceIncrment": 1}, "exchange": [{"gems": 0, "gold": 100}]})",
       "data/equipment.json: /exchange/0/gems: 0 is out of range 1..1000000"},
  };
  // The whole message is compared, so a change of wording, path or range limit in the loader needs
  // the same change here.
  for (const Case& c : cases) EXPECT_EQ(datatest::ErrorOf([&] { Load(c.json); }), c.message) << c.name;
}

TEST(EquipmentCatalogueLoaderTest, KeepsRulesTablesAndPricesInDisplayOrder) {
  const auto catalogue = Load(Equipment(kStats, R"({"type": "Knife", "incrementType": "Pow", "defaultPrice": 150,
                                                   "priceIncrment": 2, "specificCost": [120, 150, 190, -1]})"));
  // An ASSERT, since the indexing below would run past the end of a shorter list.
  ASSERT_EQ(catalogue._statsList.size(), 5u);
  const game::EquipmentStat& bag = catalogue._statsList[2];
  EXPECT_EQ(bag._type, game::EquipmentType::Inventory);
  // The bag gives neither a level nor an increment rule, so 1 and Linear are the defaults. The
  // blade below sets level 0 itself, and that 0 must not be taken for a missing value.
  EXPECT_EQ(bag._level, 1);
  EXPECT_EQ(bag._values, (std::vector<float>{0, 8, 10}));
  EXPECT_EQ(bag._incrementType, game::StatIncrementType::Linear);
  const game::EquipmentStat& gun = catalogue._statsList[3];
  EXPECT_EQ(gun._incrementType, game::StatIncrementType::Pow);
  // 1.25 has an exact binary form, so comparing floats for equality works here.
  EXPECT_EQ(gun._increment, 1.25f);
  const game::EquipmentStat& blade = catalogue._statsList[4];
  EXPECT_EQ(blade._level, 0);
  EXPECT_EQ(blade._name, "Blade");

  EXPECT_EQ(catalogue._defaultCost.DefaultPrice, 100);
  EXPECT_EQ(catalogue._defaultCost.PriceIncrment, 50);
  EXPECT_TRUE(catalogue._defaultCost.SpecificCost.empty());
  ASSERT_EQ(catalogue._specificCost.size(), 1u);
  const game::EquipmentCost& knife = catalogue._specificCost[0];
  EXPECT_EQ(knife.Type, game::EquipmentType::Knife);
  EXPECT_EQ(knife.IncrementType, game::StatIncrementType::Pow);
  // -1 is the lowest price the loader accepts and is kept as it stands; -2 is refused in the test
  // above.
  EXPECT_EQ(knife.SpecificCost, (std::vector<int>{120, 150, 190, -1}));
}

}  // namespace
