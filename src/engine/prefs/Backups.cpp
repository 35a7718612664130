/*
 * Keeps timestamped backup copies, in a directory or, when there is none, in memory. Keep stores
 * content the caller passes and, on disk, returns only after fsync has succeeded; MoveIn takes
 * over an existing file by renaming it. On disk both get their target from FreePath and report
 * failure by throwing.
 */
#include "engine/prefs/Backups.h"

#include "engine/core/DateTime.h"
#include "engine/prefs/SaveDirectory.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

namespace engine {

Backups::Backups(std::filesystem::path directory) : _directory(std::move(directory)) {}

std::string Backups::NowStamp() {
  const DateTime now = DateTime::FromSystemClock(std::chrono::system_clock::now(), DateTime::Kind::Utc);
  // Ticks are 100 ns, so 12'345'678 gives 1234 whole milliseconds, of which 234 belong to the
  // current second.
  const auto millis = (now.Ticks() / 10'000) % 1000;
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}.{:03}Z", now.Year(), now.Month(), now.Day(), now.Hour(),
                     now.Minute(), now.Second(), millis);
}

std::filesystem::path Backups::FreePath(std::string_view stamp, std::string_view name) {
  SaveDirectory::Create(*_directory);
  std::filesystem::path path = *_directory / fmt::format("{}-{}", stamp, name);
  // Two copies within the same millisecond must not overwrite each other.
  for (int n = 1; std::filesystem::exists(path); ++n) path = *_directory / fmt::format("{}.{}-{}", stamp, n, name);
  return path;
}

std::string Backups::Keep(std::string_view name, std::string_view content) {
  const std::string stamp = NowStamp();
  if (!_directory) {
    _inMemory.push_back({fmt::format("{}-{}", stamp, name), std::string(content)});
    return _inMemory.back().name;
  }
  const std::filesystem::path path = FreePath(stamp, name);
  const auto fail = [&path](int error) {
    throw std::filesystem::filesystem_error("cannot write backup", path, std::error_code(error, std::generic_category()));
  };
  // O_EXCL makes the open fail if the name was taken since FreePath looked, so an existing copy is
  // not overwritten.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) fail(errno);
  std::size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first, because close may change errno.
      const int error = errno;
      ::close(fd);
      fail(error);
    }
    // write may take only part: of 10,000 bytes, a first call that takes 4,096 leaves 5,904 for
    // the next.
    written += static_cast<std::size_t>(n);
  }
  // The copy is what stands between the player and a lost save: it must reach the disk
  // before the caller goes on to anything that could overwrite the original.
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    fail(error);
  }
  ::close(fd);
  return path.string();
}

std::string Backups::MoveIn(const std::filesystem::path& file, std::string_view stamp) {
  if (!_directory) throw std::logic_error("Backups::MoveIn needs a backup directory");
  const std::filesystem::path path = FreePath(stamp, file.filename().string());
  // Across file systems rename throws, and the file stays where it was.
  std::filesystem::rename(file, path);
  return path.string();
}

}  // namespace engine
