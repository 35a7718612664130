// The player record's save and load paths at full size: 7 evening results, every
// catalogue entry, 3 quest lists, 20 queued chests and 80 hats, on a real database
// file (WAL, synchronous=FULL) in the temp directory.
#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveLock.h"
#include "shell/CatalogueFixture.h"
#include "record/PlayerData.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "record/PlayerData.h"
#include "shell/PlayerDataLoading.h"
#include "record/PlayerDataSaver.h"
#include "SampleStats.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

namespace {

using bench::Median;
using bench::Percentile;
using Clock = std::chrono::steady_clock;
using engine::PlayerPrefs;

// The shipped content's sizes (40 fish, 14 other ingredients, 61 dishes, a main line of 26,
// 16 daily quests, 80 hats) plus a third quest list of 10.
test::CatalogueSizes LargeSizes() {
  return {.plainIngredients = 14, .fish = 40, .dishes = 61, .questLists = {26, 16, 10}, .hats = 80};
}

/// A store in a fresh directory of the temp folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "reefbar-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _dir = pattern;
    engine::Log::SetStandardError(false);
    _lock = engine::SaveLock(_dir);
    PlayerPrefs::Open(_lock);
  }
  ~BenchStore() {
    PlayerPrefs::UseInMemory();
    std::filesystem::remove_all(_dir);
  }

 private:
  std::filesystem::path _dir;
  engine::SaveLock _lock;
};

// One save as the game makes it: the mark, then the end-of-frame flush.
bool SaveAndFlush() { return game::PlayerDataSaver::Save() && game::PlayerDataSaver::Flush(); }

// Loads a new record over `catalogues`, then fills every part of it.
void InstallLargeRecord(test::Catalogues& catalogues) {
  PlayerPrefs::DeleteKey("PlayerDataSave");
  game::LoadPlayerData(catalogues.View(), 8000);
  game::PlayerData& data = *game::PlayerData::Instance;
  std::mt19937 random(3);
  const auto draw = [&random](int below) { return static_cast<std::int32_t>(random() % static_cast<unsigned>(below)); };

  data.MaxDepth = 231.7f;
  data.Money = std::map<std::string, std::int32_t>{{"GoldAmount", 184'220}, {"GemsAmount", 315}};
  data.AvailableSubmarines = std::vector<std::int32_t>{0, 1, 2, 3, 4};
  for (auto& [key, record] : *data.FishData) record = {record.Ingredient, draw(40), 40 + draw(400), draw(4)};
  for (auto& [key, record] : *data.DishData) record = {record.Dish, draw(12), draw(500), true, true, draw(2) == 0};
  for (int evening = 0; evening < 7; ++evening) {
    std::vector<std::int32_t> served;
    for (int i = 0; i < 25; ++i) served.push_back(draw(61));
    data.SushiResults->emplace_back(engine::DateTime(2026, 7, 1 + evening, 19, 30, 0), std::move(served), draw(5),
                                    900 + draw(900));
  }
  for (int chest = 0; chest < 20; ++chest) {
    std::vector<std::int32_t> ingredients;
    for (int i = 0; i < 6; ++i) ingredients.push_back(draw(54));
    data.Chests->emplace_back(static_cast<game::ChestType>(chest % 3), 100 * draw(20), draw(30), std::move(ingredients),
                              std::vector<std::int32_t>{draw(80)});
  }
  data.HatsUnlocked = std::vector<bool>(80, false);
  for (int hat = 0; hat < 80; hat += 3) (*data.HatsUnlocked)[static_cast<std::size_t>(hat)] = true;
  for (auto& [list, statuses] : *data.Quests) {
    for (auto& status : statuses) status = static_cast<game::QuestStatus>(draw(4));
    auto& progress = *(*data.QuestSaveData)[list];
    for (std::size_t i = 0; i < statuses.size(); ++i) {
      if (statuses[i] == game::QuestStatus::Active) progress[static_cast<std::int32_t>(i)] = draw(10);
    }
  }
  data.AchievementsData = game::AchievementsData{true, 3, 41, 1200, 87, 33, 5, 2, 9};
}

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Serialisation alone: the record to its JSON text, writer buffer reused.
void BM_SerializeLargeRecord(benchmark::State& state) {
  BenchStore store;
  auto catalogues = test::MakeCatalogues(LargeSizes());
  InstallLargeRecord(*catalogues);
  engine::JsonWriter writer;
  for (auto _ : state) {
    writer.Clear();
    writer.Write(*game::PlayerData::Instance);
    benchmark::DoNotOptimize(writer.Text().data());
  }
  state.counters["record_bytes"] = static_cast<double>(writer.Text().size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(writer.Text().size()));
}
BENCHMARK(BM_SerializeLargeRecord)->Unit(benchmark::kMicrosecond);

// 1000 rounds of a whole save (mark and flush) and, in the same run and store, a bare
// commit of the same already serialised bytes. No scene load happens: the checkpoints
// are the store's own, when the journal passes its limit, inside the timed calls.
void BM_SaveAgainstBareCommit(benchmark::State& state) {
  BenchStore store;
  auto catalogues = test::MakeCatalogues(LargeSizes());
  InstallLargeRecord(*catalogues);
  const std::string bytes = engine::ToJson(*game::PlayerData::Instance);
  std::vector<double> saves;
  std::vector<double> commits;
  for (auto _ : state) {
    auto start = Clock::now();
    if (!SaveAndFlush()) state.SkipWithError("save failed");
    saves.push_back(MicrosSince(start));

    start = Clock::now();
    PlayerPrefs::SetString("PlayerDataSave", bytes);
    if (!PlayerPrefs::Save()) state.SkipWithError("commit failed");
    commits.push_back(MicrosSince(start));
  }
  const double saveMedian = Median(saves);
  const double commitMedian = Median(commits);
  const double saveP99 = Percentile(saves, 0.99);
  state.counters["record_bytes"] = static_cast<double>(bytes.size());
  state.counters["save_median_us"] = saveMedian;
  state.counters["commit_median_us"] = commitMedian;
  state.counters["save_over_commit"] = saveMedian / commitMedian;
  state.counters["save_p99_us"] = saveP99;
  state.counters["save_p99_over_median"] = saveP99 / saveMedian;
  state.counters["commit_p99_over_median"] = Percentile(commits, 0.99) / commitMedian;
}
BENCHMARK(BM_SaveAgainstBareCommit)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Loading the record (read from the store, parse, every merge) against reading and
// parsing the same bytes alone, alternated in one run.
void BM_LoadAgainstParse(benchmark::State& state) {
  BenchStore store;
  auto catalogues = test::MakeCatalogues(LargeSizes());
  InstallLargeRecord(*catalogues);
  if (!SaveAndFlush()) state.SkipWithError("save failed");
  std::vector<double> loads;
  std::vector<double> parses;
  for (auto _ : state) {
    auto start = Clock::now();
    game::LoadPlayerData(catalogues->View(), 8000);
    loads.push_back(MicrosSince(start));

    start = Clock::now();
    const std::string bytes = PlayerPrefs::GetString("PlayerDataSave");
    engine::ParseJson(bytes, [](const engine::JsonValue& root) { benchmark::DoNotOptimize(root.IsObject()); });
    parses.push_back(MicrosSince(start));
  }
  state.counters["load_median_us"] = Median(loads);
  state.counters["parse_median_us"] = Median(parses);
  state.counters["load_over_parse"] = Median(loads) / Median(parses);
}
BENCHMARK(BM_LoadAgainstParse)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Opening the store at boot: the database file with the large record in it.
void BM_OpenStoreWithLargeRecord(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "reefbar-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) state.SkipWithError("mkdtemp failed");
  const std::filesystem::path dir = pattern;
  engine::Log::SetStandardError(false);
  const engine::SaveLock lock(dir);
  {
    PlayerPrefs::Open(lock);
    auto catalogues = test::MakeCatalogues(LargeSizes());
    InstallLargeRecord(*catalogues);
    if (!SaveAndFlush()) state.SkipWithError("save failed");
    PlayerPrefs::UseInMemory();
  }
  for (auto _ : state) {
    PlayerPrefs::Open(lock);
    benchmark::DoNotOptimize(PlayerPrefs::HasKey("PlayerDataSave"));
    state.PauseTiming();
    PlayerPrefs::UseInMemory();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenStoreWithLargeRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
