// Feeds arbitrary bytes to the preference store as its database file. Opening must end
// in a store (the file's, or a fresh one after the file went to the backups, whole) or a
// PrefsError that left the file in place; a store that opened must take a write that a
// reopen reads back.
#include "engine/core/Log.h"
#include "engine/prefs/Backups.h"
#include "engine/prefs/PrefsError.h"
#include "engine/prefs/PrefsStore.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

[[noreturn]] void Finding(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

const std::filesystem::path& Directory() {
  static const std::filesystem::path dir = [] {
    engine::Log::SetStandardError(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "reefbar-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Finding("mkdtemp failed");
    return std::filesystem::path(pattern);
  }();
  return dir;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& dir = Directory();
  for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
  const std::filesystem::path file = dir / "prefs.sqlite";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
  engine::Backups backups(dir / "backups");
  try {
    engine::PrefsStore store(file, backups);
    if (const auto& problem = store.OpenProblemFound()) {
      if (ReadAll(problem->backupPath) != bytes) Finding("a damaged file was not kept whole");
    }
    store.GetString("PlayerDataSave");
    store.SetString("PlayerDataSave", "{}");
    store.SetInt("n", 7);
    if (!store.Flush()) return 0;
  } catch (const engine::PrefsError& error) {
    if (error.Damaged()) Finding("damage escaped the open");
    if (ReadAll(file) != bytes) Finding("a refused open changed the file");
    return 0;
  }
  try {
    engine::PrefsStore reopened(file, backups);
    if (reopened.OpenProblemFound()) Finding("a store the game wrote does not reopen");
    if (reopened.GetInt("n") != 7 || reopened.GetString("PlayerDataSave") != "{}") Finding("a flushed write was lost");
  } catch (const engine::PrefsError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    Finding("a store the game wrote does not reopen");
  }
  return 0;
}
