#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// The folder that holds the preference database, its lock and backups/.
class SaveDirectory {
 public:
  /// `overridePath` (from --save-dir) when given; else $XDG_DATA_HOME/reefbar when that
  /// is an absolute path; else ~/.local/share/reefbar. Throws std::runtime_error when
  /// no home directory is known.
  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& overridePath = std::nullopt);
  /// Creates `directory` (and missing parents) if needed; a directory this call creates
  /// gets owner-only permissions (0700). Throws std::filesystem::filesystem_error.
  static void Create(const std::filesystem::path& directory);
};

}  // namespace engine
