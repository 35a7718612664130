/*
 * Checks how a stat's level turns into a value, a text and a saved number. The first tests call
 * the pure functions for growth, save keys and descriptions; the fixture then builds a live
 * PlayerEquipment table with a buff list beside it. PlayerEquipment is reached through static
 * calls, so a test has to build its table before asking for a stat, and any level that should
 * count as already stored must be in PlayerPrefs before that.
 */
#include "economy/BuffStats.h"
#include "economy/PlayerEquipment.h"
#include "economy/StatGrowth.h"
#include "economy/StatText.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/RuntimeFixture.h"
#include "ui/LabelLocalization.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using game::EquipmentType;
using game::PlayerEquipment;
using game::StatIncrementType;
using Buffs = game::BuffStats<EquipmentType>;

TEST(StatGrowthTest, RulesAndTablesAtTheExampleLevels) {
  struct Case {
    std::vector<float> values;
    StatIncrementType rule;
    int level;
    float value;
  };
  // Each case starts from 10 with an increment of 2. Linear adds 2 per level above the first, so
  // level 5 gives 10 + 4 × 2 = 18; Pow adds the level squared, so level 3 gives 10 + 9 = 19; Log
  // stays at 10. A table is indexed by the level itself, so {0, 5, 7} covers levels 0 to 2 and
  // level 3 falls back to 10 + 2 × 2 = 14.
  const Case cases[] = {
      {{}, StatIncrementType::Linear, 1, 10.0f}, {{}, StatIncrementType::Linear, 2, 12.0f},
      {{}, StatIncrementType::Linear, 5, 18.0f}, {{}, StatIncrementType::Sqrt, 1, 10.0f},
      {{}, StatIncrementType::Sqrt, 5, 9.0f},    {{}, StatIncrementType::Sqrt, 10, 8.5f},
      {{}, StatIncrementType::Pow, 1, 11.0f},    {{}, StatIncrementType::Pow, 2, 14.0f},
      {{}, StatIncrementType::Pow, 3, 19.0f},    {{}, StatIncrementType::Log, 1, 10.0f},
      {{}, StatIncrementType::Log, 40, 10.0f},   {{0, 5, 7}, StatIncrementType::Linear, 0, 0.0f},
      {{0, 5, 7}, StatIncrementType::Linear, 1, 5.0f}, {{0, 5, 7}, StatIncrementType::Linear, 2, 7.0f},
      {{0, 5, 7}, StatIncrementType::Linear, 3, 14.0f},  // past the table the rule takes over
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(game::StatValue(c.values, c.rule, 10.0f, 2.0f, c.level), c.value)
        << static_cast<int>(c.rule) << " at level " << c.level << " with " << c.values.size() << " table values";
  }
}

TEST(StatTextTest, SaveKeysSpellTheTypeWithUnderscoresAndNoCommas) {
  EXPECT_EQ(game::StatSaveKey("AirTank"), "SpellLevel_AirTank");
  // Commas are dropped and spaces become underscores, so a comma followed by a space leaves one
  // underscore, not two.
  EXPECT_EQ(game::StatSaveKey("Big, Bad Knife"), "SpellLevel_Big_Bad_Knife");
}

TEST(StatTextTest, DescriptionsSplitAtTheFirstSlash) {
  struct Case {
    const char* text;
    bool full;
    const char* shown;
  };
  // The part after the first slash is the preview of the next level: the short form cuts it off,
  // the full form wraps it in a colour tag. The slash itself disappears, but later ones are kept
  // as text, as "a/b/c" shows.
  const Case cases[] = {
      {"Holds air", false, "Holds air"},
      {"Holds air", true, "Holds air"},
      {"Holds 30/ next 38", false, "Holds 30"},
      {"Holds 30/ next 38", true, "Holds 30<color=#1eff00> next 38</color>"},
      {"a/b/c", true, "a<color=#1eff00>b/c</color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::SplitStatDescription(c.text, c.full), c.shown) << c.text;
}

class GlobalStatsTest : public test::RuntimeTest {
 protected:
  // The object is inactive until the stats and the buff list are attached, because the table reads
  // stored levels when it wakes. The buff list is kept in _buffs for tests that change it.
  PlayerEquipment& MakeTable(std::vector<std::shared_ptr<PlayerEquipment::Stat>> stats) {
    engine::GameObject& object = engine::CreateGameObject("Equipment");
    object.SetActive(false);
    auto& table = object.AddComponent<PlayerEquipment>();
    table._statsList = std::move(stats);
    _buffs = &object.AddComponent<Buffs>();
    table._buffs = _buffs;
    object.SetActive(true);
    return table;
  }
  // With these defaults the stat grows in a straight line: 10 at level 1, 12 at level 2, 14 at
  // level 3.
  static std::shared_ptr<PlayerEquipment::Stat> MakeStat(EquipmentType type, int level, float value = 10.0f) {
    auto stat = std::make_shared<PlayerEquipment::Stat>();
    stat->_type = type;
    stat->_level = level;
    stat->_defaultValue = value;
    stat->_increment = 2.0f;
    return stat;
  }
  Buffs* _buffs = nullptr;
};

TEST_F(GlobalStatsTest, AStoredLevelWinsAndTheConfiguredOneIsWrittenWhenNoneIsStored) {
  // Stored before the table exists, so that the table finds it on waking and prefers it to the
  // configured level 1.
  engine::PlayerPrefs::SetInt("SpellLevel_Harpoon", 7);
  MakeTable({MakeStat(EquipmentType::AirTank, 3), MakeStat(EquipmentType::Harpoon, 1)});
  EXPECT_EQ(PlayerEquipment::GetStat(EquipmentType::Harpoon).Level(), 7);
  EXPECT_EQ(PlayerEquipment::GetStat(EquipmentType::AirTank).Level(), 3);
  // The fallback of -1 tells a level that was really written apart from a key that is absent.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SpellLevel_AirTank", -1), 3);
}

TEST_F(GlobalStatsTest, AddLevelAndSetLevelStoreTheLevelAndRaiseOnUpgrade) {
  MakeTable({MakeStat(EquipmentType::Knife, 0)});
  // Collects each raised type in order. Two entries at the end mean that AddLevel and SetLevel
  // raised the event once each.
  std::vector<EquipmentType> upgraded;
  auto subscription = PlayerEquipment::OnUpgrade.Subscribe([&](EquipmentType type) { upgraded.push_back(type); });
  PlayerEquipment::AddLevel(EquipmentType::Knife);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SpellLevel_Knife", -1), 1);
  PlayerEquipment::SetLevel(EquipmentType::Knife, 9);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SpellLevel_Knife", -1), 9);
  EXPECT_EQ(upgraded, (std::vector<EquipmentType>{EquipmentType::Knife, EquipmentType::Knife}));
}

TEST_F(GlobalStatsTest, DescriptionsFillInTheValuesOfTheCurrentAndNextLevel) {
  game::LabelLocalization::SetTranslator([](const std::string& key) {
    // The name "Air Tank" is looked up as air_tank_description. Other keys come back unchanged, so
    // a wrong key would show up in the text.
    return key == "air_tank_description" ? std::string("Air [value] at [level]/ then [nextValue]") : key;
  });
  auto stat = MakeStat(EquipmentType::AirTank, 2);
  stat->_name = "Air Tank";
  MakeTable({stat});
  // The short form ends at the slash, so the next level's value of 14 is missing from it.
  EXPECT_EQ(stat->GetDescription(false), "Air 12 at 2");
  EXPECT_EQ(stat->GetDescription(true), "Air 12 at 2<color=#1eff00> then 14</color>");
}

TEST(StatTextTest, ValuesReadAsPlayersExpect) {
  // Values are rounded to one decimal and a trailing ".0" is dropped. 12.25 goes up to 12.3, -0.04
  // must lose its minus sign as well, and a large value is written out without an exponent.
  const std::vector<std::pair<float, std::string>> cases{
      {30.0f, "30"},        {6.378414f, "6.4"}, {8.96f, "9"},    {12.25f, "12.3"}, {0.04f, "0"},
      {-0.04f, "0"},        {-2.5f, "-2.5"},    {1e9f, "1000000000"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(game::FormatStatValue(value), expected) << value;
}

TEST_F(GlobalStatsTest, AGrowingHarpoonDescribesItsNextLevelWithOneDecimal) {
  game::LabelLocalization::SetTranslator([](const std::string& key) {
    return key == "harpoon_description" ? std::string("Damage: [value]/ next: [nextValue]") : key;
  });
  auto stat = MakeStat(EquipmentType::Harpoon, 2);
  stat->_name = "Harpoon";
  stat->_defaultValue = 4.0f;
  // The increment serves as the exponent here: 2^1.25 is about 2.38 and 3^1.25 about 3.95, which
  // gives 6.38 and 7.95 before rounding.
  stat->_increment = 1.25f;
  stat->_incrementType = StatIncrementType::Pow;
  MakeTable({stat});
  // 4 + 2^1.25 and 4 + 3^1.25
  EXPECT_EQ(stat->GetDescription(true), "Damage: 6.4<color=#1eff00> next: 7.9</color>");
}

TEST_F(GlobalStatsTest, BuffsApplyInListOrderToTheirOwnStatOnly) {
  MakeTable({MakeStat(EquipmentType::AirTank, 1), MakeStat(EquipmentType::Knife, 1)});
  auto buff = [](EquipmentType type, Buffs::BuffType kind, float value) {
    return std::make_shared<Buffs::Buff>(Buffs::Buff{type, kind, value, 30});
  };
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<Buffs::Buff>> buffs;
    float full;
  };
  const auto x2 = buff(EquipmentType::AirTank, Buffs::BuffType::Multiplier, 2.0f);
  const auto plus3 = buff(EquipmentType::AirTank, Buffs::BuffType::Add, 3.0f);
  const auto other = buff(EquipmentType::Knife, Buffs::BuffType::Multiplier, 5.0f);
  // The base value at level 1 is 10, so the order matters: 10 × 2 + 3 = 23, but (10 + 3) × 2 = 26.
  // The same buff object added twice counts twice, giving 40.
  const Case cases[] = {
      {"none", {}, 10.0f},
      {"x2 then +3", {x2, plus3}, 23.0f},
      {"+3 then x2", {plus3, x2}, 26.0f},
      {"the same buff twice", {x2, x2}, 40.0f},
      {"another stat's buff", {other}, 10.0f},
  };
  for (const Case& c : cases) {
    for (const auto& b : _buffs->Buffs()) _buffs->RemoveBuff(b);
    for (const auto& b : c.buffs) _buffs->AddBuff(b);
    EXPECT_FLOAT_EQ(PlayerEquipment::GetFullValue(EquipmentType::AirTank), c.full) << c.name;
  }
  for (const auto& b : _buffs->Buffs()) _buffs->RemoveBuff(b);
  _buffs->AddBuff(x2);
  _buffs->AddBuff(x2);
  // Removing takes out one entry, not every entry that points to the same buff, so one doubling is
  // left: 10 × 2 = 20.
  _buffs->RemoveBuff(x2);
  EXPECT_FLOAT_EQ(PlayerEquipment::GetFullValue(EquipmentType::AirTank), 20.0f) << "one of the two removed";
}

}  // namespace
