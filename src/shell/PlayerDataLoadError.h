#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace game {

/// The stored player record could not be read. Nothing was replaced or repaired, and a
/// copy of the stored text was kept first; what() is the text to show the player.
class PlayerDataLoadError : public std::runtime_error {
 public:
  PlayerDataLoadError(const std::string& message, std::string reason, std::optional<std::string> backupPath)
      : std::runtime_error(message), _reason(std::move(reason)), _backupPath(std::move(backupPath)) {}

  /// The reader's error, with the JSON path or offset.
  const std::string& Reason() const { return _reason; }
  /// Where the copy went (a file in backups/, or an in-memory entry's name); none when
  /// even keeping the copy failed (the text is then still in the store, untouched).
  const std::optional<std::string>& BackupPath() const { return _backupPath; }

 private:
  std::string _reason;
  std::optional<std::string> _backupPath;
};

}  // namespace game
