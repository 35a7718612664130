/*
 * Loads the player record from stored JSON over small generated catalogues and checks how it is
 * created, repaired and merged. Load stores the given text and runs the load, Data reads the
 * resulting static record, and SavedText writes it back for comparison as text. The clock is
 * fixed, so default dates can be stated exactly. The cases cover new players, members that are
 * missing or null, negative numbers, and catalogues that have grown or shrunk since the save.
 */
#include "shell/PlayerDataLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/Backups.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/CatalogueFixture.h"
#include "record/PlayerData.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "record/PlayerData.h"
#include "shell/PlayerDataLoadError.h"
#include "shell/PlayerDataLoading.h"
#include "record/PlayerDataSaver.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using game::PlayerData;

// Default dates are counted back from here: the last login 365 days, to 2025-12-23, and the daily
// reward 2 days, to 2026-12-21.
const engine::DateTime kNow(2026, 12, 23, 6, 0, 0);

class PlayerDataLoaderTest : public test::RuntimeTest {
 protected:
  PlayerDataLoaderTest() { engine::Time::SetUtcNow(kNow); }

  /// Stores `text` as the saved record (none for nullopt) and runs the load.
  void Load(const std::optional<std::string>& text, int memoryMb = 8000) {
    // Without text the store is left as it is, so a record from an earlier load would be read
    // again. Tests that need a new player more than once reset the store first.
    if (text) PlayerPrefs::SetString("PlayerDataSave", *text);
    game::LoadPlayerData(_catalogues->View(), memoryMb);
  }
  // Goes through the static instance on each call, so it always reads the latest load. It needs a
  // load to have run.
  PlayerData& Data() { return *PlayerData::Instance; }
  // Save and Flush must both succeed before the text is read from the store. The checks are EXPECT
  // because gtest's ASSERT cannot be used in a function that returns a value.
  std::string SavedText() {
    EXPECT_TRUE(game::PlayerDataSaver::Save());
    EXPECT_TRUE(game::PlayerDataSaver::Flush());
    return PlayerPrefs::GetString("PlayerDataSave");
  }

  std::unique_ptr<test::Catalogues> _catalogues = test::MakeCatalogues();
};

// The exact text saved for a new player, so member order and number format count too. The entries
// follow the default catalogue sizes: two fish, one plain ingredient, three dishes, and quest
// lists of three and two with only the first quest available. Dish 0 is discovered because its
// recipe is empty. Dish 2 is unlocked but undiscovered, as its ingredients were never received.
// Graphics preset 1 comes from the default 8000 MB.
constexpr const char* kNewRecord =
    R"({"current_hat":0,"last_login":"2025-12-23T06:00:00.0000000Z","tutorial_finished":false,)"
    R"("wasabi_board_unlocked":false,"graphics_preset":1,"max_reached_depth":0,"daily_quests_refreshed":0,)"
    R"("sushi_bar_ad_viewed":0,"chests_opened_count":0,"money":{},"available_submarines":[],"chests":[],)"
    R"("hats_chests":[],"hats_unlocked":[true],)"
    R"("fish_data":{"fish_0":{"amount":0,"total_amount":0,"max_stars":0},)"
    R"("fish_1":{"amount":0,"total_amount":0,"max_stars":0},)"
    R"("ingredient_0":{"amount":0,"total_amount":0,"max_stars":0}},)"
    R"("dish_data":{"dish_0":{"level":0,"cooked_amount":0,"unlocked":true,"discovered":true,"is_new":false},)"
    R"("dish_1":{"level":0,"cooked_amount":0,"unlocked":false,"discovered":false,"is_new":false},)"
    R"("dish_2":{"level":0,"cooked_amount":0,"unlocked":true,"discovered":false,"is_new":false}},)"
    R"("sushi_results":[],"quests":{"daily":[1,0],"main":[1,0,0]},"active_quests_data":{"daily":{},"main":{}},)"
    R"("daily_reward":{"last_claimed_index":-1,"claimed_time":"2026-12-21T06:00:00.0000000Z"},)"
    R"("achievements_data":{"bought_gold_for_crystals":false,"fugu_damaged":0,"clients_missed":0,)"
    R"("total_dish_served":0,"killed_with_knife":0,"come_backs":0,"dives_with_r_language":0,"bar_skips":0,)"
    R"("sharks_killed":0}})";

TEST_F(PlayerDataLoaderTest, ANewPlayerGetsTheGoldenRecord) {
  for (const std::optional<std::string>& stored : {std::optional<std::string>(), std::optional<std::string>("")}) {
    // Each pass gets a store without the record that SavedText wrote in the pass before.
    PlayerPrefs::UseInMemory();
    Load(stored);
    EXPECT_EQ(SavedText(), kNewRecord) << (stored ? "empty text" : "no text");
  }
}

TEST_F(PlayerDataLoaderTest, LogsEveryStepInOrder) {
  // 16384 MB is logged as 16, the amount divided by 1024.
  Load(std::nullopt, 16384);
  std::vector<std::string> lines;
  for (const engine::LogLine& line : log().Lines()) lines.push_back(line.text);
  // The whole log is compared, so an added, missing or reordered line fails the test. The date is
  // that of the new daily reward, two days before the fixed time.
  const std::vector<std::string> expected = {
      "RAM amount: 16",
      "Truedate: 2026-12-21T06:00:00.0000000Z",
      "LOADED DAILY REWARD DATA",
      "LOADED INGREDIENTS DATA",
      "LOADED DISH DATA",
      "LOADED QUESTS DATA",
      "||> LOADED ALL DATA! GOOD TO GO! <||",
  };
  EXPECT_EQ(lines, expected);
  // The comparison above looks at texts only; this one also pins the level of the closing line.
  EXPECT_TRUE(log().Contains("GOOD TO GO", engine::LogLevel::Warning));
}

TEST_F(PlayerDataLoaderTest, ANewPlayersGraphicsStepFollowsTheDeviceMemory) {
  // Each limit is tested on both sides: more than 8000 MB gives 0, more than 3000 gives 1, more
  // than 1000 gives 2, and any other positive amount gives 3. Zero and negative amounts give 4.
  const std::pair<int, int> cases[] = {{8001, 0}, {8000, 1}, {3001, 1}, {3000, 2}, {1001, 2},
                                       {1000, 3}, {1, 3},    {0, 4},    {-5, 4}};
  for (const auto& [memory, step] : cases) {
    PlayerPrefs::UseInMemory();
    Load(std::nullopt, memory);
    EXPECT_EQ(Data().GraphicsPreset, step) << memory << " MB";
  }
  // A stored record keeps its step, or reads as 0 when it has none.
  Load(R"({"graphics_preset":3})", 16000);
  // A new player would get 0 with 16000 MB and 3 with the 500 MB below. Both results here are the
  // other way round, so device memory plays no part once a record is stored.
  EXPECT_EQ(Data().GraphicsPreset, 3);
  Load("{}", 500);
  EXPECT_EQ(Data().GraphicsPreset, 0);
}

TEST_F(PlayerDataLoaderTest, TheComponentReadsTheDeviceMemoryAndFallsBackTo4096) {
  // Set before the component is added, because the component reads the amount when it is created.
  engine::SystemInfo::OverrideMemorySizeMb(6144);
  auto& object = engine::CreateGameObject("loader");
  EXPECT_EQ(object.AddComponent<game::PlayerDataLoader>().memory, 6144);

  // A negative amount stands for an unknown one. A second component is added to the same object,
  // so the new value is read afresh.
  engine::SystemInfo::OverrideMemorySizeMb(-1);
  auto& fallback = object.AddComponent<game::PlayerDataLoader>();
  EXPECT_EQ(fallback.memory, 4096);
  EXPECT_TRUE(log().Contains("Device memory size unknown", engine::LogLevel::Error));

  fallback._possibleFish = &_catalogues->food;
  fallback._questLibrary = &_catalogues->quests;
  fallback._skinsData = &_catalogues->hats;
  const engine::TaskHandle task = engine::RunAsync(&fallback, fallback.Load());
  EXPECT_TRUE(task.IsCompleted()) << "the load never waits";
  EXPECT_FALSE(task.IsFaulted());
  ASSERT_TRUE(PlayerData::Instance);
  // The fallback of 4096 MB lies between 3000 and 8000, which gives preset 1.
  EXPECT_EQ(Data().GraphicsPreset, 1);
}

TEST_F(PlayerDataLoaderTest, RepairsOnlyWhatIsMissingAndKeepsStoredEmptyLists) {
  // Empty values that are present must survive, while the two null members must be replaced by
  // fresh ones.
  Load(R"({"hats_unlocked":[],"chests":[],"money":{},"last_login":"","achievements_data":null,)"
       R"("sushi_results":null})");
  EXPECT_EQ(Data().HatsUnlocked, std::vector<bool>{});
  EXPECT_EQ(Data().LastLogin, "") << "an empty text is not a missing one";
  EXPECT_EQ(Data().Money->size(), 0u);
  ASSERT_TRUE(Data().AchievementsData);
  EXPECT_EQ(Data().AchievementsData->TotalDishServed, 0);
  EXPECT_TRUE(Data().SushiResults && Data().SushiResults->empty());

  // An empty object is still a stored record, so it goes through the repair of missing members and
  // not the path for a new player.
  Load("{}");
  EXPECT_EQ(Data().HatsUnlocked, std::vector<bool>{true}) << "an older record without the member";
  EXPECT_EQ(Data().LastLogin, kNow.AddDays(-365).ToIsoString());
  // These members are optional in the record, and after a load each must hold a value, even if
  // only an empty one.
  for (const bool present : {Data().Chests.has_value(), Data().HatChests.has_value(),
                             Data().AvailableSubmarines.has_value(), Data().FishData.has_value(),
                             Data().DishData.has_value(), Data().Quests.has_value(),
                             Data().QuestSaveData.has_value(), Data().Money.has_value()}) {
    EXPECT_TRUE(present);
  }
}

TEST_F(PlayerDataLoaderTest, TheDailyRewardIsReplacedOnlyWhenItsDateDoesNotParse) {
  // This date parses, so the stored index of 4 stays with it.
  Load(R"({"daily_reward":{"last_claimed_index":4,"claimed_time":"2026-12-20T10:00:00.0000000Z"}})");
  EXPECT_EQ(Data().DailyReward.LastClaimedIndex, 4);
  EXPECT_EQ(Data().DailyReward.TryGetDate(), engine::DateTime(2026, 12, 20, 10, 0, 0));

  // A date in another format, no date, and no reward at all. Each time the whole reward is
  // replaced, so the index falls back from 4 to -1 along with the date.
  for (const char* broken : {R"({"daily_reward":{"last_claimed_index":4,"claimed_time":"20.12.2026"}})",
                             R"({"daily_reward":{"last_claimed_index":4}})", R"({"daily_reward":null})"}) {
    Load(broken);
    EXPECT_EQ(Data().DailyReward.LastClaimedIndex, -1) << broken;
    EXPECT_EQ(Data().DailyReward.TryGetDate(), kNow.AddDays(-2)) << broken;
  }
}

TEST_F(PlayerDataLoaderTest, MergesTheFoodCatalogueIntoTheStoredRecords) {
  // The catalogue knows ingredient_0 and dish_1 but not fish_9 and dish_7. All four carry negative
  // numbers, which shows that only records with a catalogue entry are corrected.
  Load(R"({"fish_data":{"ingredient_0":{"amount":-3,"total_amount":5,"max_stars":-1},)"
       R"("fish_9":{"amount":-7,"total_amount":1,"max_stars":2}},)"
       R"("dish_data":{"dish_1":{"level":-2,"cooked_amount":9,"unlocked":true,"discovered":false,"is_new":true},)"
       R"("dish_7":{"level":-1,"cooked_amount":1,"unlocked":true,"discovered":true,"is_new":true}}})");
  const auto& fish = *Data().FishData;
  const game::IngredientsPreset& food = _catalogues->food;

  const auto& rice = fish.at("ingredient_0");
  // The stock of -3 and the stars of -1 are raised to 0, while the valid total of 5 is kept.
  EXPECT_EQ(std::tie(rice.Amount, rice.TotalCaught, rice.MaxStarsAmount), std::make_tuple(0, 5, 0));
  EXPECT_EQ(rice.Ingredient, food.Ingredients()[0]);
  // A fish with the same id as the plain ingredient has its own, new record.
  EXPECT_EQ(fish.at("fish_0").TotalCaught, 0);
  // The generated catalogue lists plain ingredients before fish, so with one plain ingredient the
  // first fish is at index 1.
  EXPECT_EQ(fish.at("fish_0").Ingredient, food.Ingredients()[1]);
  // Records of entries the catalogue no longer has stay as stored.
  EXPECT_EQ(fish.at("fish_9").Amount, -7);
  EXPECT_EQ(fish.at("fish_9").Ingredient, nullptr);

  const auto& dishes = *Data().DishData;
  const auto& stored = dishes.at("dish_1");
  // Only the level is raised to 0. The dish stays undiscovered although its one ingredient was
  // received, because discovery is worked out for new records only.
  EXPECT_EQ(std::tie(stored.Level, stored.CookedAmount, stored.Unlocked, stored.Discovered, stored.IsNew),
            std::make_tuple(0, 9, true, false, true));
  EXPECT_EQ(stored.Dish, food.Dish()[1]);
  EXPECT_EQ(dishes.at("dish_7").Level, -1);
  // New dish records: discovered when every recipe ingredient was ever received (the
  // stored total of 5 counts although the stock is gone), unlocked from the catalogue.
  const auto& empty = dishes.at("dish_0");
  // A recipe without ingredients has nothing left to receive, so the dish counts as discovered at
  // once.
  EXPECT_TRUE(empty.Discovered && empty.Unlocked && !empty.IsNew);
  // Dish 2 needs ingredient 0, which was received, and fish 2 % 2 = 0, whose new record has a
  // total of 0. One missing ingredient is enough to keep it undiscovered.
  const auto& needsFish = dishes.at("dish_2");
  EXPECT_FALSE(needsFish.Discovered) << "fish 0 was never caught";
  EXPECT_TRUE(needsFish.Unlocked);
}

// The dishes are merged after the ingredients, on their floored records: a stored
// negative total is no unit received.
TEST_F(PlayerDataLoaderTest, NewDishRecordsAreDiscoveredOnTheMergedIngredientRecords) {
  // Dish 1 needs only ingredient 0, so the stored total alone decides the result.
  const std::pair<const char*, bool> cases[] = {{"-2", false}, {"0", false}, {"1", true}};
  for (const auto& [total, discovered] : cases) {
    Load(std::string(R"({"fish_data":{"ingredient_0":{"amount":0,"total_amount":)") + total + "}}}");
    EXPECT_EQ(Data().DishData->at("dish_1").Discovered, discovered) << "total " << total;
  }
}

TEST_F(PlayerDataLoaderTest, QuestListsGrowWithTheCatalogueAndKeepStoredStatuses) {
  // Three lists: main with six quests, daily with two and list2 with one. The stored text below
  // has four statuses for main, which is too few, four for daily, which is too many, and none for
  // list2.
  _catalogues = test::MakeCatalogues({.questLists = {6, 2, 1}});
  Load(R"({"quests":{"main":[3,2,3,0],"daily":[3,0,0,1]},)"
       R"("active_quests_data":{"main":null,"daily":{"5":7}}})");
  const auto& quests = *Data().Quests;
  using S = game::QuestStatus;
  // The stored 3, 2, 3, 0 read as completed, active, completed and locked. The last two come from
  // the catalogue's defaults, where every quest but the first is locked.
  EXPECT_EQ(quests.at("main"), (std::vector<S>{S::Completed, S::Active, S::Completed, S::Locked, S::Locked, S::Locked}));
  EXPECT_EQ(quests.at("daily"), (std::vector<S>{S::Completed, S::Locked, S::Locked, S::Available}))
      << "entries beyond the catalogue's list stay stored";
  // The save has no such list, so it is filled from the catalogue, whose first quest is available.
  EXPECT_EQ(quests.at("list2"), (std::vector<S>{S::Available}));

  const auto& progress = *Data().QuestSaveData;
  ASSERT_TRUE(progress.at("main"));
  // The stored progress was null, so it is rebuilt from the statuses: index 1 is the only active
  // quest.
  EXPECT_EQ(*progress.at("main"), (std::map<std::int32_t, std::int32_t>{{1, 0}})) << "the active quest, restarted at 0";
  // Quest 5 is beyond the daily list's two quests, and its progress is kept all the same.
  EXPECT_EQ(*progress.at("daily"), (std::map<std::int32_t, std::int32_t>{{5, 7}})) << "an existing entry is kept";
  EXPECT_TRUE(progress.at("list2")->empty());

  // The load also links the catalogue itself: each quest learns its list and takes its position
  // there as its id.
  for (game::QuestList* list : _catalogues->quests.Lists()) {
    const std::vector<game::Quest*> listQuests = list->Quests();
    for (std::size_t i = 0; i < listQuests.size(); ++i) {
      EXPECT_EQ(listQuests[i]->QuestList(), list);
      EXPECT_EQ(listQuests[i]->Id(), static_cast<int>(i));
    }
  }
}

TEST_F(PlayerDataLoaderTest, NumbersTheHatsByTheirPosition) {
  // A wrong number is set first, so the test cannot pass on ids that were already right.
  for (game::HatInfo& hat : _catalogues->hats._hats) hat.ID = 99;
  Load(std::nullopt);
  int position = 0;
  for (const game::HatInfo& hat : _catalogues->hats) EXPECT_EQ(hat.ID, position++);
}

TEST_F(PlayerDataLoaderTest, UnknownMembersAreDroppedByTheNextSave) {
  // One unknown member is at the top level and one is nested, so dropping is checked at both
  // depths.
  Load(R"({"current_hat":4,"old_feature":{"x":[1,2,3]},"achievements_data":{"sharks_killed":2,"gone":true}})");
  const std::string saved = SavedText();
  EXPECT_EQ(saved.find("old_feature"), std::string::npos);
  EXPECT_EQ(saved.find("gone"), std::string::npos);
  // The known neighbours of the dropped members must come through with their stored values.
  EXPECT_NE(saved.find(R"("current_hat":4)"), std::string::npos);
  EXPECT_NE(saved.find(R"("sharks_killed":2)"), std::string::npos);
}

}  // namespace
