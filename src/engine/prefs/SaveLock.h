#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// Another running copy of the game holds the save directory.
class SaveDirectoryLockedError : public std::runtime_error {
 public:
  explicit SaveDirectoryLockedError(const std::string& message) : std::runtime_error(message) {}
};

/// An exclusive lock (flock) on the save directory itself, held while the object lives,
/// so two copies of the game never write the same save. Locking the directory rather
/// than a file in it means no file can be deleted to let a second copy in. The kernel
/// drops it when the process ends, even by a crash.
class SaveLock {
 public:
  SaveLock() = default;
  /// Takes the lock on the existing `saveDirectory`; throws SaveDirectoryLockedError when
  /// another holder has it and std::system_error when the directory cannot be opened.
  explicit SaveLock(const std::filesystem::path& saveDirectory);
  ~SaveLock();
  SaveLock(SaveLock&& other) noexcept;
  SaveLock& operator=(SaveLock&& other) noexcept;
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  bool Held() const { return _fd >= 0; }
  /// The directory held; empty when not held.
  const std::filesystem::path& Directory() const { return _directory; }

 private:
  void Release();

  int _fd = -1;
  std::filesystem::path _directory;
};

}  // namespace engine
