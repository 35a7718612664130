// Feeds arbitrary text to the player record's loader as the stored save. The loader must
// never crash: it either loads a record or fails with PlayerDataLoadError after keeping
// the exact text in the backups. A record it loads must save to a text that loads and
// saves back to itself.
#include "engine/core/Log.h"
#include "engine/prefs/Backups.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/CatalogueFixture.h"
#include "record/PlayerData.h"
#include "shell/PlayerDataLoadError.h"
#include "shell/PlayerDataLoading.h"
#include "record/PlayerDataSaver.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using engine::PlayerPrefs;

test::Catalogues& Catalogues() {
  static const auto catalogues = [] {
    engine::Log::SetStandardError(false);
    return test::MakeCatalogues({.plainIngredients = 3, .fish = 4, .dishes = 6, .questLists = {4, 3, 2}, .hats = 5});
  }();
  return *catalogues;
}

[[noreturn]] void Finding(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
  std::abort();
}

// The text saved after loading `stored`; empty when the load refused it.
std::string LoadAndSave(const std::string& stored) {
  PlayerPrefs::UseInMemory();
  game::PlayerData::Instance.reset();
  PlayerPrefs::SetString("PlayerDataSave", stored);
  try {
    game::LoadPlayerData(Catalogues().View(), 8000);
  } catch (const game::PlayerDataLoadError&) {
    const auto& kept = PlayerPrefs::SaveBackups().InMemory();
    if (kept.size() != 1 || kept[0].content != stored) Finding("a refused text was not kept whole", stored);
    if (game::PlayerData::Instance) Finding("a refused text replaced the record", stored);
    return {};
  }
  if (!game::PlayerDataSaver::Save()) Finding("saving a loaded record failed", stored);
  return PlayerPrefs::GetString("PlayerDataSave");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string saved = LoadAndSave(input);
  // Refused inputs end here; a loaded record (a new player's too) never saves as "".
  if (saved.empty()) return 0;
  const std::string again = LoadAndSave(saved);
  if (again != saved) Finding("a saved record does not load and save back to itself", saved + "\n---\n" + again);
  return 0;
}
