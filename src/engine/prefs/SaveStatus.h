#pragma once

#include <optional>
#include <string>

namespace engine {

/// What is wrong with the player's saves in this run, for the screens to show (the
/// boot's error screen, a banner). Each kind is independent of the others. Main thread;
/// every new Runtime starts with none.
class SaveStatus {
 public:
  struct Problem {
    /// What went wrong, in the words of the layer that failed (SQLite, the reader).
    std::string reason;
    /// Where a copy of the affected save was kept; empty when there is none.
    std::string backupPath;
  };

  /// The store was damaged at boot: it was moved to backupPath and a new save started.
  static std::optional<Problem> StoreMovedAside();
  /// The stored player record could not be read; a copy of its text is at backupPath.
  static const std::optional<Problem>& RecordUnreadable();
  /// The latest save failed and progress is not stored (backupPath empty); cleared by
  /// the next save that succeeds.
  static std::optional<Problem> SavesFailing();
  /// True when any of the above is set.
  static bool Any();

  /// Called by the record's load when it refuses the stored text.
  static void SetRecordUnreadable(Problem problem);
};

}  // namespace engine
