/*
 * Follows the player record between its stored text and memory. LoadPlayerData() reads the text
 * under "PlayerDataSave" into PlayerData::Instance, Save() marks the record as changed, and
 * Flush() writes it back. The tests put a text in, load it, save, flush and compare, or make the
 * load fail and check that the text was kept. Those that must prove something reached the disk
 * open PlayerPrefs on a temporary directory and open it again before reading.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Backups.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveLock.h"
#include "engine/prefs/SaveStatus.h"
#include "engine/prefs/TempDirectory.h"
#include "shell/CatalogueFixture.h"
#include "record/PlayerData.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "record/PlayerData.h"
#include "shell/PlayerDataLoadError.h"
#include "shell/PlayerDataLoader.h"
#include "shell/PlayerDataLoading.h"
#include "record/PlayerDataSaver.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using game::PlayerData;

class PlayerDataSaveTest : public test::RuntimeTest {
 protected:
  // One day after the last login and the last reward claim in FullyPopulated(), so that record is
  // read as yesterday's.
  PlayerDataSaveTest() { engine::Time::SetUtcNow(engine::DateTime(2026, 12, 23, 6, 0, 0)); }
  void Load() { game::LoadPlayerData(_catalogues->View(), 8000); }

  std::unique_ptr<test::Catalogues> _catalogues = test::MakeCatalogues();
};

// Every member set to something other than its new-player value; the catalogue
// entries are present and valid, so the load's merges leave them as they are.
PlayerData FullyPopulated() {
  using S = game::QuestStatus;
  // A new member of PlayerData should get a value here too; left at its default it would pass the
  // round trip without being tested.
  PlayerData data;
  data.CurrentHat = 2;
  data.LastLogin = "2026-12-22T23:59:59.9999999Z";
  data.TutorialFinished = true;
  data.WasabiBoardUnlocked = true;
  data.GraphicsPreset = 3;
  data.MaxDepth = 287.35f;
  data.DailyQuestsRefreshed = 41;
  data.SushiBarAdViewed = 3;
  data.ChestsOpenedCount = 12;
  data.Money = std::map<std::string, std::int32_t>{{"GoldAmount", 1'250'000}, {"GemsAmount", -1}};
  data.AvailableSubmarines = std::vector<std::int32_t>{0, 3, 2};
  // The second chest takes its type from a cast number, which has to come back as the same number.
  data.Chests = std::vector<game::Chest>{{game::ChestType::Epic, 500, 25, {1, 1, 0}, {}},
                                         {static_cast<game::ChestType>(9), 0, 0, {}, {7}}};
  data.HatChests = std::vector<game::Chest>{{game::ChestType::Hat, 0, 0, {}, {2}}};
  data.HatsUnlocked = std::vector<bool>{true, false, true};
  // Stored entries are not cleaned up on the way through: the -4 of "fish_77" has to survive, as
  // do the level -6 of "dish_50" and the quest list called "retired list".
  data.FishData = std::map<std::string, game::IngredientStorageData>{
      {"ingredient_0", {nullptr, 4, 30, 3}}, {"fish_0", {nullptr, 0, 2, 1}},
      {"fish_1", {nullptr, 11, 11, 2}}, {"fish_77", {nullptr, -4, 9, 1}}};
  data.DishData = std::map<std::string, game::DishStorageData>{
      {"dish_0", {nullptr, 4, 17, true, true, false}},
      {"dish_1", {nullptr, 1, 0, false, true, true}},
      {"dish_2", {nullptr, 0, 0, true, true, true}},
      {"dish_50", {nullptr, 0, 3, false, false, false}}};
  data.DishData->at("dish_50").Level = -6;
  data.SushiResults = std::vector<game::SushiResult>{
      {engine::DateTime(2026, 6, 1) + engine::TimeSpan(1), {0, 2, 2, 1}, 1, 88},
      {engine::DateTime(2026, 6, 2), {}, 0, 0}};
  data.Quests = std::map<std::string, std::vector<S>>{
      {"main", {S::Completed, S::Active, S::Locked, S::Available}}, {"daily", {S::Active, S::Completed}},
      {"retired list", {S::Completed}}};
  // The nullopt is written as null, which differs from an empty map, and the key -1 checks that
  // negative ids keep their form.
  data.QuestSaveData = std::map<std::string, std::optional<std::map<std::int32_t, std::int32_t>>>{
      {"main", std::map<std::int32_t, std::int32_t>{{1, 4}}},
      {"daily", std::map<std::int32_t, std::int32_t>{{0, 2}, {-1, 0}}},
      {"retired list", std::nullopt}};
  // The constructor wraps the index, 9 - 7 = 2, so the record holds 2 before it is first written.
  data.DailyReward = game::DailyRewardData(9, engine::DateTime(2026, 12, 22, 8, 30, 15) + engine::TimeSpan(5));
  data.AchievementsData = game::AchievementsData{true, 1, 2, 3, 4, 5, 6, 7, 8};
  return data;
}

TEST_F(PlayerDataSaveTest, AFullyPopulatedRecordKeepsEveryByteThroughLoadAndSave) {
  // The ASSERTs below make sure the delicate parts really are in the text before the round trip is
  // judged.
  const std::string stored = engine::ToJson(FullyPopulated());
  ASSERT_NE(stored.find(R"("retired list":null)"), std::string::npos) << "nulls inside maps are part of the form";
  // The nearest float to 287.35 is slightly larger, so a writer that printed it with the digits of
  // a double would give a longer number here.
  ASSERT_NE(stored.find(R"("max_reached_depth":287.35)"), std::string::npos);
  ASSERT_NE(stored.find(R"("last_claimed_index":2,)"), std::string::npos) << "9 wraps to 2";
  PlayerPrefs::SetString("PlayerDataSave", stored);

  Load();
  // The mark is essential: without it the flush would leave the old text alone, and the comparison
  // below would pass without the writer having run.
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  ASSERT_TRUE(game::PlayerDataSaver::Flush());
  // The whole text is compared, so the order of the fields and the format of the numbers count as
  // well.
  EXPECT_EQ(PlayerPrefs::GetString("PlayerDataSave"), stored);
}

// A list missing inside a stored chest or evening stays missing: written back as null,
// never as an empty list the player did not have.
TEST_F(PlayerDataSaveTest, AbsentNestedListsStayNullThroughLoadAndSave) {
  // The saved text is searched for a fragment, because the load fills in the rest of the record
  // and the full text is much longer than the input.
  struct Case {
    const char* stored;
    const char* savedPart;
  };
  // The second case has both forms in one chest: the empty list must stay [] while the missing one
  // stays null.
  const Case cases[] = {
      {R"({"chests":[{"chest_type":1,"gold":5,"gems":0}]})",
       R"("chests":[{"chest_type":1,"gold":5,"gems":0,"ingredients":null,"hats":null}])"},
      {R"({"hats_chests":[{"chest_type":3,"gold":0,"gems":0,"ingredients":[],"hats":null}]})",
       R"("hats_chests":[{"chest_type":3,"gold":0,"gems":0,"ingredients":[],"hats":null}])"},
      {R"({"sushi_results":[{"date":"2026-06-01T00:00:00.0000000Z","lost_count":1,"revenue":9}]})",
       R"("sushi_results":[{"date":"2026-06-01T00:00:00.0000000Z","lost_count":1,"revenue":9,"servedItems":null}])"},
  };
  for (const Case& c : cases) {
    // Removes the previous case's record, so what is saved comes from this case's text.
    PlayerData::Instance.reset();
    PlayerPrefs::SetString("PlayerDataSave", c.stored);
    Load();
    ASSERT_TRUE(game::PlayerDataSaver::Save());
    ASSERT_TRUE(game::PlayerDataSaver::Flush());
    EXPECT_NE(PlayerPrefs::GetString("PlayerDataSave").find(c.savedPart), std::string::npos)
        << c.stored << "\nsaved as " << PlayerPrefs::GetString("PlayerDataSave");
  }
  // Reads the record left by the last case in the table, the one with the evening, so that case
  // has to stay last.
  EXPECT_EQ(PlayerData::Instance->SushiResults->at(0).ServedCount(), 0) << "a missing list reads as no dishes";
}

TEST_F(PlayerDataSaveTest, ATextThatIsNotARecordFailsTheLoadAfterKeepingACopy) {
  // In order: text cut off in the middle, a word where a number belongs, an array in place of the
  // object, and a valid object behind a UTF-8 byte order mark.
  const char* broken[] = {
      R"({"current_hat":1,"money":{"GoldAmount":12)",
      R"({"fish_data":{"fish_0":{"amount":"lots"}}})",
      R"(["not","an","object"])",
      "\xEF\xBB\xBF{}",
  };
  for (const char* text : broken) {
    // A new store for each text, so that exactly one backup is expected below.
    PlayerPrefs::UseInMemory();
    auto previous = std::make_unique<PlayerData>();
    previous->CurrentHat = 5;
    // Kept to compare addresses afterwards. An equal value alone would not show that the live
    // record is still the same object.
    PlayerData* const before = previous.get();
    PlayerData::Instance = std::move(previous);
    PlayerPrefs::SetString("PlayerDataSave", text);
    try {
      Load();
      // Reached only if the load did not throw.
      ADD_FAILURE() << "loaded " << text;
    } catch (const game::PlayerDataLoadError& error) {
      // The path is optional, so it is checked before it is used. The message shown to the player
      // has to contain both the path and the reason.
      ASSERT_TRUE(error.BackupPath()) << text;
      EXPECT_NE(std::string(error.what()).find(*error.BackupPath()), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(error.Reason()), std::string::npos) << error.what();
    }
    const auto& kept = PlayerPrefs::SaveBackups().InMemory();
    ASSERT_EQ(kept.size(), 1u) << text;
    // The backup is the stored text byte for byte, including the one that starts with the byte
    // order mark.
    EXPECT_EQ(kept[0].content, text);
    EXPECT_TRUE(kept[0].name.ends_with("-PlayerDataSave.json")) << kept[0].name;
    EXPECT_EQ(PlayerData::Instance.get(), before) << "the live record is not replaced";
    EXPECT_EQ(PlayerData::Instance->CurrentHat, 5) << "nor repaired";
    EXPECT_EQ(PlayerPrefs::GetString("PlayerDataSave"), text);
    const auto& status = engine::SaveStatus::RecordUnreadable();
    ASSERT_TRUE(status) << "the screens learn of it";
    EXPECT_EQ(status->backupPath, kept[0].name);
  }
}

TEST_F(PlayerDataSaveTest, ACorruptSaveOnDiskIsKeptInBackupsAndLeftInTheStore) {
  test::TempDirectory dir;
  // Declared after the directory, so it is released before the directory is removed.
  engine::SaveLock lock(dir.path());
  const std::string text = R"({"current_hat":3,"chests":[{"gold":10}, oops]})";
  PlayerPrefs::Open(lock);
  PlayerPrefs::SetString("PlayerDataSave", text);
  // Puts the broken text on disk, so the load meets it as the next run of the game would.
  ASSERT_TRUE(PlayerPrefs::Save());

  auto& object = engine::CreateGameObject("loading");
  auto& loader = object.AddComponent<game::PlayerDataLoader>();
  loader._possibleFish = &_catalogues->food;
  loader._questLibrary = &_catalogues->quests;
  loader._skinsData = &_catalogues->hats;
  // The loader's three catalogues are set before this. An exception inside the task is not thrown
  // here but kept in the handle, which is why it is rethrown below to look at its type and path.
  const engine::TaskHandle task = engine::RunAsync(&loader, loader.Load());
  ASSERT_TRUE(task.IsFaulted());
  std::string backupPath;
  try {
    std::rethrow_exception(task.Exception());
  } catch (const game::PlayerDataLoadError& error) {
    ASSERT_TRUE(error.BackupPath());
    backupPath = *error.BackupPath();
  }
  EXPECT_EQ(std::filesystem::path(backupPath).parent_path(), dir / "backups");
  EXPECT_EQ(test::ReadFile(backupPath), text);
  // No record was live before, and a failed load does not put a blank one in its place, so there
  // is nothing that could be saved over the stored text.
  EXPECT_FALSE(PlayerData::Instance);

  // Either result of the flush is accepted. What must not happen is a flush that reports success
  // while a record save is still marked.
  EXPECT_FALSE(game::PlayerDataSaver::Flush() && game::PlayerDataSaver::Pending());
  // Opened again so that the next check reads the file and not what is still in memory.
  PlayerPrefs::Open(lock);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerDataSave"), text) << "nothing wrote over the stored text";
}

TEST_F(PlayerDataSaveTest, SavingStoresTheRecordDurablyAndRefusesWithoutOne) {
  // No record has been loaded at this point, so the save is refused and logged.
  EXPECT_FALSE(game::PlayerDataSaver::Save());
  EXPECT_TRUE(log().Contains("not loaded", engine::LogLevel::Error));

  test::TempDirectory dir;
  engine::SaveLock lock(dir.path());
  PlayerPrefs::Open(lock);
  // The store is empty, so this load creates a new player's record.
  Load();
  PlayerData::Instance->AchievementsData->ComeBacks = 6;
  ASSERT_TRUE(game::PlayerDataSaver::Save());
  ASSERT_TRUE(game::PlayerDataSaver::Flush());

  // The 6 must now come from the file: the store is opened anew and the load replaces the record
  // in memory.
  PlayerPrefs::Open(lock);
  Load();
  EXPECT_EQ(PlayerData::Instance->AchievementsData->ComeBacks, 6);
}

// Save() only marks; the flush writes once, whatever the number of marks, and only
// what was marked: a change nobody saved waits for the next mark.
TEST_F(PlayerDataSaveTest, SavesAreWrittenOncePerFlushAndOnlyWhenMarked) {
  Load();
  EXPECT_FALSE(game::PlayerDataSaver::Pending()) << "the load does not save";
  const std::string before = PlayerPrefs::GetString("PlayerDataSave");
  // Changed without a mark, so the flush that follows succeeds but leaves the text as it was.
  PlayerData::Instance->ChestsOpenedCount = 1;
  ASSERT_TRUE(game::PlayerDataSaver::Flush());
  EXPECT_EQ(PlayerPrefs::GetString("PlayerDataSave"), before) << "an unmarked change was written";

  PlayerData::Instance->ChestsOpenedCount = 2;
  // Three marks make one pending save. The flush writes the record as it is at that moment, so the
  // 2 is what ends up in the text.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(game::PlayerDataSaver::Save());
  EXPECT_TRUE(game::PlayerDataSaver::Pending());
  EXPECT_EQ(PlayerPrefs::GetString("PlayerDataSave"), before) << "Save() wrote before the flush";
  ASSERT_TRUE(game::PlayerDataSaver::Flush());
  EXPECT_FALSE(game::PlayerDataSaver::Pending());
  EXPECT_NE(PlayerPrefs::GetString("PlayerDataSave").find(R"("chests_opened_count":2)"), std::string::npos);
}

// The second path into the store (stat levels and other keys of their own) reaches the
// file through the same flush, without a record save.
TEST_F(PlayerDataSaveTest, TheFlushCommitsOtherPendingPreferencesToo) {
  test::TempDirectory dir;
  engine::SaveLock lock(dir.path());
  PlayerPrefs::Open(lock);
  Load();
  PlayerPrefs::SetInt("SpellLevel_Oxygen", 4);
  // The count is 1, for the level alone: loading the record put nothing into the store.
  EXPECT_EQ(PlayerPrefs::Store().PendingChanges(), 1u);
  // Succeeds without a marked record and still commits the store, so other keys do not have to
  // wait for a record save.
  ASSERT_TRUE(game::PlayerDataSaver::Flush());
  EXPECT_EQ(PlayerPrefs::Store().PendingChanges(), 0u);
  PlayerPrefs::Open(lock);
  EXPECT_EQ(PlayerPrefs::GetInt("SpellLevel_Oxygen"), 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayerDataSave")) << "the record was never marked";
}

// The claimed index wraps at seven days; below seven (and -1 before the first claim) it
// is kept as given.
TEST(DailyRewardDataTest, TheClaimedIndexWrapsFromSeven) {
  // The edges of the range: 6 is the last index kept, 7 and 14 go back to 0, and 13 gives 13 - 7 =
  // 6. The -1 must not be wrapped to 6, since it means that nothing was claimed yet.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{-1, -1}, {0, 0}, {6, 6}, {7, 0}, {13, 6}, {14, 0}};
  for (const auto& [given, kept] : cases) {
    EXPECT_EQ(game::DailyRewardData(given, engine::DateTime(2026, 1, 1)).LastClaimedIndex, kept) << given;
  }
}

}  // namespace
