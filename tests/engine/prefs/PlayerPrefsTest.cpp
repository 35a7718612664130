#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/Backups.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveDirectory.h"
#include "engine/prefs/SaveLock.h"
#include "engine/prefs/TempDirectory.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

namespace {

using engine::PlayerPrefs;

using PlayerPrefsTest = test::RuntimeTest;

TEST(PlayerPrefsRuntimeTest, EachRuntimeStartsWithAnEmptyInMemoryStore) {
  test::TempDirectory dir;
  {
    test::TestRuntime first;
    PlayerPrefs::Open(dir.path());
    PlayerPrefs::SetInt("Language", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
  }
  test::TestRuntime next;
  EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
  EXPECT_FALSE(PlayerPrefs::SaveBackups().Directory());
  // The reset also let go of the directory, so the game can open it again.
  PlayerPrefs::Open(dir.path());
  EXPECT_EQ(PlayerPrefs::GetInt("Language"), 1);
}

TEST_F(PlayerPrefsTest, ASecondCopyOfTheGameIsRefusedWithAClearMessage) {
  test::TempDirectory dir;
  engine::SaveLock otherCopy(dir.path());
  try {
    PlayerPrefs::Open(dir.path());
    FAIL() << "opened a save directory another copy holds";
  } catch (const engine::SaveDirectoryLockedError& error) {
    EXPECT_NE(std::string(error.what()).find("already running"), std::string::npos) << error.what();
  }
  // Refused without touching anything: the game keeps a usable (in-memory) store.
  PlayerPrefs::SetInt("x", 1);
  EXPECT_TRUE(PlayerPrefs::Save());

  otherCopy = engine::SaveLock();
  EXPECT_NO_THROW(PlayerPrefs::Open(dir.path()));
}

TEST_F(PlayerPrefsTest, OpeningADamagedSaveStartsFreshAndTellsTheBoot) {
  test::TempDirectory dir;
  test::WriteFile(dir / "prefs.sqlite", std::string(4096, '\x7f'));
  PlayerPrefs::Open(dir.path());
  ASSERT_TRUE(PlayerPrefs::OpenProblem());
  EXPECT_TRUE(log().Contains("could not be read", engine::LogLevel::Error));
  EXPECT_EQ(PlayerPrefs::SaveBackups().Directory(), dir / "backups");
  EXPECT_FALSE(std::filesystem::is_empty(dir / "backups"));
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
    EXPECT_EQ(engine::SaveDirectory::Resolve(c.overridePath), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  ::setenv("HOME", oldHome.c_str(), 1);
  if (oldXdg) {
    ::setenv("XDG_DATA_HOME", oldXdgValue.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

TEST(SaveDirectoryTest, CreatesMissingDirectoriesOwnerOnly) {
  test::TempDirectory dir;
  const mode_t oldMask = ::umask(0);
  const auto saveDir = dir / "nested" / "reefbar";
  engine::SaveDirectory::Create(saveDir);
  ::umask(oldMask);
  struct stat info {};
  ASSERT_EQ(::stat(saveDir.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
