#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A failure of the preference database (open, read, commit), with SQLite's message.
class PrefsError : public std::runtime_error {
 public:
  /// `damaged`: the file itself is broken (SQLite's corrupt or not-a-database, or a
  /// failed integrity check), as opposed to a passing condition such as a full disk, an
  /// I/O error, a lock held by another process or missing permissions.
  explicit PrefsError(const std::string& message, bool damaged = false)
      : std::runtime_error(message), _damaged(damaged) {}

  bool Damaged() const { return _damaged; }

 private:
  bool _damaged;
};

}  // namespace engine
