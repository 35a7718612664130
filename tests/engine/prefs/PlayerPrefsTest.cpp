/*
 * Exercises PlayerPrefs, the process-wide settings store, together with the save lock and the save
 * folder that it depends on. A runtime begins with an in-memory store, and only Open, given a held
 * SaveLock, ties it to the file in that lock's folder. The lock tests fork children, because
 * exclusion must hold between processes as well as within one. The remaining tests cover recovery
 * from an unreadable file and how the save folder is chosen and created.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/Backups.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveDirectory.h"
#include "engine/prefs/SaveLock.h"
#include "engine/prefs/SaveStatus.h"
#include "engine/prefs/TempDirectory.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include <cstdlib>

namespace {

using engine::PlayerPrefs;

using PlayerPrefsTest = test::RuntimeTest;

TEST(PlayerPrefsRuntimeTest, EachRuntimeStartsWithAnEmptyInMemoryStore) {
  test::TempDirectory dir;
  // The lock is declared outside both runtimes, so the same held lock opens the file twice and the
  // value can only travel through disk.
  engine::SaveLock lock(dir.path());
  {
    test::TestRuntime first;
    PlayerPrefs::Open(lock);
    PlayerPrefs::SetInt("Language", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
  }
  test::TestRuntime next;
  EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
  EXPECT_FALSE(PlayerPrefs::SaveBackups().Directory());
  PlayerPrefs::Open(lock);
  EXPECT_EQ(PlayerPrefs::GetInt("Language"), 1);
}

// Runs `body` in a child process and returns its exit code.
int InChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  // _exit ends the child without running destructors or exit handlers, so its copies of the
  // parent's objects are never torn down.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which no TryLock result can be mistaken for.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Tells outcomes apart by number, since an exit code is all a child can hand back: 0 locked (and
// released on return), 1 refused with the expected message, 3 refused with another message, 2 any
// other exception.
int TryLock(const std::filesystem::path& dir) {
  try {
    engine::SaveLock lock(dir);
    return 0;
  } catch (const engine::SaveDirectoryLockedError& error) {
    return std::string(error.what()).find("already running") != std::string::npos ? 1 : 3;
  } catch (...) {
    return 2;
  }
}

TEST_F(PlayerPrefsTest, TheSaveLockKeepsASecondCopyOutUntilReleased) {
  test::TempDirectory dir;
  std::optional<engine::SaveLock> held(std::in_place, dir.path());
  EXPECT_EQ(InChild([&] { return TryLock(dir.path()); }), 1) << "another process";
  // Some file locks belong to the whole process and would let the same process in twice, so this
  // case needs its own check.
  EXPECT_EQ(TryLock(dir.path()), 1) << "a second open in this process";
  // Nothing in the folder can be deleted to break it, and swapping the store keeps it.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
  PlayerPrefs::Open(*held);
  PlayerPrefs::UseInMemory();
  EXPECT_EQ(InChild([&] { return TryLock(dir.path()); }), 1) << "after the folder was emptied and the store swapped";
  held.reset();
  EXPECT_EQ(InChild([&] { return TryLock(dir.path()); }), 0);
  // A default-constructed SaveLock holds no folder, and Open must reject it.
  EXPECT_THROW(PlayerPrefs::Open(engine::SaveLock()), std::logic_error);
}

TEST_F(PlayerPrefsTest, OpeningADamagedSaveStartsFreshAndTellsTheScreens) {
  test::TempDirectory dir;
  engine::SaveLock lock(dir.path());
  // 4096 bytes of 0x7f lack the SQLite file header, so the file cannot be taken for a database.
  test::WriteFile(dir / "prefs.sqlite", std::string(4096, '\x7f'));
  EXPECT_FALSE(engine::SaveStatus::Any());
  PlayerPrefs::Open(lock);
  const auto moved = engine::SaveStatus::StoreMovedAside();
  ASSERT_TRUE(moved);
  EXPECT_TRUE(log().Contains("could not be read", engine::LogLevel::Error));
  EXPECT_EQ(std::filesystem::path(moved->backupPath).parent_path(), dir / "backups");
  EXPECT_TRUE(std::filesystem::exists(moved->backupPath));
  EXPECT_FALSE(engine::SaveStatus::SavesFailing());
  PlayerPrefs::SetString("PlayerDataSave", "{}");
  EXPECT_TRUE(PlayerPrefs::Save());
}

TEST(SaveDirectoryTest, ResolvesTheOverrideThenXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;  // null: unset
    std::optional<std::filesystem::path> overridePath;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"/xdg/data", std::filesystem::path("/chosen"), "/chosen"},
      {"/xdg/data", std::nullopt, "/xdg/data/reefbar"},
      {"relative/data", std::nullopt, "/home/diver/.local/share/reefbar"},
      {"", std::nullopt, "/home/diver/.local/share/reefbar"},
      {nullptr, std::nullopt, "/home/diver/.local/share/reefbar"},
  };
  // Both old values are copied into strings, because setenv and unsetenv may invalidate what
  // getenv returned.
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string oldXdgValue = oldXdg ? oldXdg : "";
  ::setenv("HOME", "/home/diver", 1);
  for (const Case& c : cases) {
    if (c.xdg) {
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    // EXPECT rather than ASSERT: a failing case must not return before the environment is restored
    // below.
    EXPECT_EQ(engine::SaveDirectory::Resolve(c.overridePath), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  ::setenv("HOME", oldHome.c_str(), 1);
  // The pointer only tells whether the variable was set; its text comes from the copy.
  if (oldXdg) {
    ::setenv("XDG_DATA_HOME", oldXdgValue.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

TEST(SaveDirectoryTest, CreatesMissingDirectoriesOwnerOnly) {
  test::TempDirectory dir;
  // With the mask cleared, the 0700 checked below has to come from Create itself and not from the
  // user's umask.
  const mode_t oldMask = ::umask(0);
  const auto saveDir = dir / "nested" / "reefbar";
  engine::SaveDirectory::Create(saveDir);
  ::umask(oldMask);
  struct stat info {};
  ASSERT_EQ(::stat(saveDir.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
