/*
 * Turns the stored save text into the live player record and brings it up to date with the game's
 * catalogues. LoadPlayerData drives the steps: it reads or creates the record, installs it as
 * PlayerData::Instance, fills null members, then merges ingredients, dishes and quests. The order
 * matters, because the merges dereference members unchecked and a new dish's discovered flag is
 * worked out from the ingredient records. A read failure ends the load before the old instance is
 * touched.
 */
#include "shell/PlayerDataLoading.h"

#include "bar/DishCatalogue.h"
#include "bar/IngredientsPreset.h"
#include "quests/QuestLibrary.h"
#include "rewards/SkinsData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/JsonError.h"
#include "engine/prefs/Backups.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveStatus.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "record/PlayerData.h"
#include "shell/PlayerDataLoadError.h"
#include "record/PlayerDataSaver.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace game {
namespace {

using engine::Log;

// An absent and an empty text both count as a new player, and only then is the graphics preset
// chosen here from the memory size. On a JSON error the half-filled record is dropped and a
// PlayerDataLoadError leaves instead.
std::unique_ptr<PlayerData> ReadStoredRecord(int memoryMb) {
  const std::string* stored = engine::PlayerPrefs::Store().FindString(PlayerDataSaver::kSaveKey);
  auto data = std::make_unique<PlayerData>();
  if (!stored || stored->empty()) {
    data->GraphicsPreset = GraphicsPresetForMemory(memoryMb);
    return data;
  }
  try {
    engine::FromJson(*stored, *data);
  } catch (const engine::JsonError& error) {
    // Keep the text before anything can write over it: the next save would replace it.
    try {
      const std::string kept = engine::PlayerPrefs::SaveBackups().Keep("PlayerDataSave.json", *stored);
      Log::Error("The saved player record could not be read ({}); a copy was kept at {}", error.what(), kept);
      engine::SaveStatus::SetRecordUnreadable({error.what(), kept});
      // PlayerDataLoadError is not a filesystem_error, so this throw passes the handler below,
      // which catches only a filesystem failure.
      throw PlayerDataLoadError(
          fmt::format("Your saved game could not be read ({}). A copy of it was kept at {}.", error.what(), kept),
          error.what(), kept);
    } catch (const std::filesystem::filesystem_error& backupError) {
      Log::Error("The saved player record could not be read ({}), and keeping a copy failed: {}", error.what(),
                 backupError.what());
      engine::SaveStatus::SetRecordUnreadable({error.what(), {}});
      throw PlayerDataLoadError(fmt::format("Your saved game could not be read ({}), and a copy could not be kept "
                                            "({}). It is still stored as it was.",
                                            error.what(), backupError.what()),
                                error.what(), std::nullopt);
    }
  }
  return data;
}

// The tag EmptyWhenMissing asks for a default-constructed value; any other filler is called with
// the current time. The compile-time branch means the tag need not be callable.
template <class T, class Fill>
void FillMissing(std::optional<T>& field, const engine::DateTime& utcNow, const Fill& fill) {
  if constexpr (std::is_same_v<Fill, EmptyWhenMissing>) {
    field.emplace();
  } else {
    field = fill(utcNow);
  }
}

// Only what is null is repaired: a stored empty list is the player's, not a gap. The
// record's member list says what each repairable member gets.
void RepairMissingParts(PlayerData& data, const engine::DateTime& utcNow) {
  // Members without a filler arrive with an empty pack and are skipped at compile time, so their
  // types need no null test.
  PlayerData::Members(data, [&utcNow](std::string_view, auto& field, const auto&... whenMissing) {
    if constexpr (sizeof...(whenMissing) == 1) {
      if (!field) FillMissing(field, utcNow, whenMissing...);
    }
  });
}

// A date that cannot be read is replaced by one two days before now, with -1 as the first value.
// The second read makes the log show the record as it is after that.
void LoadDailyReward(PlayerData& data, const engine::DateTime& utcNow) {
  if (!data.DailyReward.TryGetDate()) data.DailyReward = DailyRewardData(-1, utcNow.AddDays(-2));
  const std::optional<engine::DateTime> date = data.DailyReward.TryGetDate();
  Log::Info("{}date: {}", date ? "True" : "False", date ? date->ToIsoString() : std::string());
  Log::Info("LOADED DAILY REWARD DATA");
}

// Catalogue entries gain or refresh a record; records whose key is no longer in the catalogue stay
// as they are.
void MergeIngredients(PlayerData& data, const IngredientsPreset& catalogue) {
  auto& records = *data.FishData;
  for (const Ingredient* ingredient : catalogue.Ingredients()) {
    const std::string key = ingredient->SaveKey();
    const auto stored = records.find(key);
    if (stored == records.end()) {
      records.insert_or_assign(key, IngredientStorageData(ingredient, 0, 0, 0));
    } else {
      const IngredientStorageData& old = stored->second;
      // Negative stored counts are raised to zero, so an Amount of -3 becomes 0 and 7 stays 7.
      stored->second = IngredientStorageData(ingredient, std::max(old.Amount, 0), std::max(old.TotalCaught, 0),
                                             std::max(old.MaxStarsAmount, 0));
    }
  }
  Log::Info("LOADED INGREDIENTS DATA");
}

void MergeDishes(PlayerData& data, const IngredientsPreset& catalogue) {
  auto& records = *data.DishData;
  for (const Dish* dish : catalogue.Dish()) {
    const std::string key = dish->SaveKey();
    const auto stored = records.find(key);
    if (stored == records.end()) {
      // Reads the ingredient records, so MergeIngredients must have run first.
      const bool discovered = DishCatalogue::GetDiscovered(*dish, *data.FishData);
      records.insert_or_assign(key, DishStorageData(dish, 0, 0, dish->_unlocked, discovered, false));
    } else {
      const DishStorageData& old = stored->second;
      stored->second = DishStorageData(dish, old.Level, old.CookedAmount, old.Unlocked, old.Discovered, old.IsNew);
    }
  }
  Log::Info("LOADED DISH DATA");
}

// Quest ids are positions: a list that grew gets the new quests' default statuses
// appended, and statuses beyond a list that shrank stay stored.
void MergeQuests(PlayerData& data, const QuestLibrary& library) {
  for (QuestList* list : library.Lists()) {
    const std::vector<Quest*> quests = list->Quests();
    auto [entry, created] = data.Quests->try_emplace(list->Name());
    std::vector<QuestStatus>& statuses = entry->second;
    if (created) {
      for (const Quest* quest : quests) statuses.push_back(quest->DefaultStats());
    }
    // With 3 stored statuses and 5 quests, i = 3 and i = 4 each append one; a list just created
    // already has its full count. SetUp must come before the Id() reads below, which index
    // statuses by position.
    for (std::size_t i = 0; i < quests.size(); ++i) {
      if (statuses.size() < i + 1) statuses.push_back(quests[i]->DefaultStats());
      quests[i]->SetUp(*list, static_cast<int>(i));
    }
    auto& progress = (*data.QuestSaveData)[list->Name()];
    // Progress is seeded only when none is stored; a stored map, even an empty one, is kept.
    if (!progress) {
      progress.emplace();
      for (const Quest* quest : quests) {
        if (statuses[static_cast<std::size_t>(quest->Id())] == QuestStatus::Active) {
          progress->insert_or_assign(quest->Id(), quest->Progress());
        }
      }
    }
  }
  Log::Info("LOADED QUESTS DATA");
}

}  // namespace

// Gigabytes here are 1000 MB: 8192 MB gives 8.192 and step 0, 8000 MB gives exactly 8 and falls to
// step 1, and zero or less gives 4.
std::int32_t GraphicsPresetForMemory(int memoryMb) {
  const float gigabytes = static_cast<float>(memoryMb) / 1000.0f;
  if (gigabytes > 8) return 0;
  if (gigabytes > 3) return 1;
  if (gigabytes > 1) return 2;
  if (gigabytes > 0) return 3;
  return 4;
}

void LoadPlayerData(const PlayerDataCatalogues& catalogues, int memoryMb) {
  // All three checks come before the first change, so a missing catalogue leaves the hats and the
  // record untouched.
  if (!catalogues.possibleFish) throw std::logic_error("PlayerDataLoader: _possibleFish is not set");
  if (!catalogues.questLibrary) throw std::logic_error("PlayerDataLoader: _questLibrary is not set");
  if (!catalogues.hats) throw std::logic_error("PlayerDataLoader: _skinsData is not set");

  Log::Info("RAM amount: {}", memoryMb / 1000);
  catalogues.hats->SetUp();
  std::unique_ptr<PlayerData> loaded = ReadStoredRecord(memoryMb);
  PlayerData::Instance = std::move(loaded);
  DishCatalogue::SetInstance(*catalogues.possibleFish);
  PlayerData& data = *PlayerData::Instance;

  const engine::DateTime utcNow = engine::Time::UtcNow();
  RepairMissingParts(data, utcNow);
  LoadDailyReward(data, utcNow);
  MergeIngredients(data, *catalogues.possibleFish);
  MergeDishes(data, *catalogues.possibleFish);
  MergeQuests(data, *catalogues.questLibrary);
  Log::Warning("||> LOADED ALL DATA! GOOD TO GO! <||");
}

}  // namespace game
