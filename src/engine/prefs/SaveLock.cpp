/*
 * Opens the save directory and holds an flock on its descriptor; the open descriptor is the lock.
 * Moving the object hands the descriptor on, and Release() closes it.
 */
#include "engine/prefs/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fmt/format.h>
#include <system_error>
#include <utility>

namespace engine {

SaveLock::SaveLock(const std::filesystem::path& saveDirectory) {
  // O_CLOEXEC keeps the descriptor out of programs started with exec, which would otherwise go on
  // holding the lock.
  _fd = ::open(saveDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_fd < 0) {
    throw std::system_error(errno, std::generic_category(), "cannot open the save folder " + saveDirectory.string());
  }
  if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because closing the descriptor in Release() may overwrite errno.
    const int error = errno;
    Release();
    if (error == EWOULDBLOCK) {
      throw SaveDirectoryLockedError(
          fmt::format("Reef Bar is already running with the save folder {}. Close the other copy first, or "
                      "start this one with another --save-dir.",
                      saveDirectory.string()));
    }
    throw std::system_error(error, std::generic_category(), "cannot lock " + saveDirectory.string());
  }
  // Made absolute so a later change of working directory does not alter its meaning.
  _directory = std::filesystem::absolute(saveDirectory).lexically_normal();
}

SaveLock::~SaveLock() { Release(); }

SaveLock::SaveLock(SaveLock&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _directory(std::exchange(other._directory, {})) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
  // Without this test, assigning an object to itself would drop its lock.
  if (this != &other) {
    Release();
    _fd = std::exchange(other._fd, -1);
    _directory = std::exchange(other._directory, {});
  }
  return *this;
}

void SaveLock::Release() {
  // Closing the descriptor drops the flock.
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
  _directory.clear();
}

}  // namespace engine
