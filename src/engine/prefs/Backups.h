#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where copies of saves that could not be read go before anything is written over
/// them: the save directory's backups/ folder, or a list in memory for tests.
class Backups {
 public:
  /// One kept copy.
  struct Entry {
    std::string name;
    std::string content;
  };

  /// Keeps copies in memory only (see InMemory()).
  Backups() = default;
  /// Keeps copies as files in `directory`, created (owner-only) on first use.
  explicit Backups(std::filesystem::path directory);

  /// Stores `content` as "<UTC stamp>-<name>" and returns the file's path (the entry's
  /// name in memory). Throws std::filesystem::filesystem_error when it cannot be written.
  std::string Keep(std::string_view name, std::string_view content);
  /// Moves the file `file` in as "<stamp>-<its file name>" and returns the new path;
  /// files moved with the same `stamp` stay recognisable as one set.
  std::string MoveIn(const std::filesystem::path& file, std::string_view stamp);

  /// "20261223T062209.123Z": UTC wall-clock now, sortable and safe in file names.
  static std::string NowStamp();

  const std::optional<std::filesystem::path>& Directory() const { return _directory; }
  const std::vector<Entry>& InMemory() const { return _inMemory; }

 private:
  std::filesystem::path FreePath(std::string_view stamp, std::string_view name);

  std::optional<std::filesystem::path> _directory;
  std::vector<Entry> _inMemory;
};

}  // namespace engine
