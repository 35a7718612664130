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
  const std::filesystem::path path = saveDirectory / "reefbar.lock";
  _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (_fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open the lock file " + path.string());
  if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    Release();
    if (error == EWOULDBLOCK) {
      throw SaveDirectoryLockedError(
          fmt::format("Reef Bar is already running with the save folder {}. Close the other copy first, or "
                      "start this one with another --save-dir.",
                      saveDirectory.string()));
    }
    throw std::system_error(error, std::generic_category(), "cannot lock " + path.string());
  }
}

SaveLock::~SaveLock() { Release(); }

SaveLock::SaveLock(SaveLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
  if (this != &other) {
    Release();
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

void SaveLock::Release() {
  // Closing the descriptor drops the flock.
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
}

}  // namespace engine
