#include "engine/prefs/SaveDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

std::filesystem::path HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  throw std::runtime_error("no home directory: set HOME or pass --save-dir");
}

}  // namespace

std::filesystem::path SaveDirectory::Resolve(const std::optional<std::filesystem::path>& overridePath) {
  if (overridePath) return *overridePath;
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
    std::filesystem::path base(dataHome);
    if (base.is_absolute()) return base / "reefbar";
  }
  return HomeDirectory() / ".local" / "share" / "reefbar";
}

void SaveDirectory::Create(const std::filesystem::path& directory) {
  if (std::filesystem::is_directory(directory)) return;
  if (directory.has_parent_path()) std::filesystem::create_directories(directory.parent_path());
  if (std::filesystem::create_directory(directory)) {
    // Set after creation: the umask could have left fewer bits than the owner needs.
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
  }
}

}  // namespace engine
