/*
 * Checks the SQLite-backed store from typed values in memory up to its behaviour on a full, locked
 * or damaged disk. Changes collect in memory, Flush commits them to the write-ahead journal beside
 * the database, and a checkpoint later moves them into the database file. Many tests therefore
 * reopen the same path, or copy the database file without its journal, to see how far a value has
 * come. Failures are provoked for real, through a process-wide file size limit or a child holding
 * a lock. Errors then divide into damage, which moves the file to backups, and passing trouble,
 * which must leave it alone.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/Backups.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsError.h"
#include "engine/prefs/SaveLock.h"
#include "engine/prefs/SaveStatus.h"
#include "engine/prefs/TempDirectory.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <memory>

namespace {

using engine::Backups;
using engine::PrefsStore;

// Gives each test its own folder and backups. OpenStore uses the same path on every call, so a
// second call is a reopen, or a second reader if the first store is still alive.
class PrefsStoreTest : public test::RuntimeTest {
 protected:
  std::unique_ptr<PrefsStore> OpenStore() { return std::make_unique<PrefsStore>(_dir / "prefs.sqlite", _backups); }

  // Must stay declared before _backups, whose initializer uses it; it is also destroyed after it.
  test::TempDirectory _dir;
  Backups _backups{_dir / "backups"};
};

TEST(PrefsStoreInMemory, KeepsEachValueWithItsTypeAndGivesDefaultsOtherwise) {
  PrefsStore store;
  store.SetInt("i", -7);
  store.SetFloat("f", 0.1f);
  store.SetString("s", "text");

  EXPECT_EQ(store.GetInt("i"), -7);
  EXPECT_EQ(store.GetFloat("f"), 0.1f);
  EXPECT_EQ(store.GetString("s"), "text");
  // Reading a key as another type, or a missing key, gives the caller's default.
  EXPECT_EQ(store.GetInt("f", 5), 5);
  EXPECT_EQ(store.GetFloat("s", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("i", "none"), "none");
  EXPECT_EQ(store.GetInt("missing", 3), 3);

  // Setting another type replaces the value and its type.
  store.SetString("i", "now text");
  EXPECT_EQ(store.GetInt("i", -1), -1);
  EXPECT_EQ(store.GetString("i"), "now text");

  store.DeleteKey("s");
  EXPECT_FALSE(store.HasKey("s"));
  EXPECT_EQ(store.GetString("s", "gone"), "gone");
  // With no file behind it, a flush still succeeds and clears the pending changes.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.PendingChanges(), 0u);
}

TEST_F(PrefsStoreTest, ValuesSurviveAReopenExactly) {
  // The explicit length of 20 keeps the embedded zero byte: 5 + 1 + 5 characters, 4 bytes of
  // emoji, then 5 more. Without it the string would end at "multi".
  const std::string text("multi\0line\n\xF0\x9F\x90\x9F text", 20);
  {
    auto store = OpenStore();
    store->SetInt("min", std::numeric_limits<std::int32_t>::min());
    store->SetInt("max", std::numeric_limits<std::int32_t>::max());
    // The smallest positive float and one third lose their exact value if they pass through a
    // shortened decimal form.
    store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    store->SetFloat("third", 1.0f / 3.0f);
    store->SetString("text", text);
    store->SetString("looks like a number", "42");
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->GetInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store->GetFloat("third"), 1.0f / 3.0f);
  EXPECT_EQ(store->GetString("text"), text);
  // Stored as text, so it must not come back as an integer.
  EXPECT_EQ(store->GetString("looks like a number"), "42");
  EXPECT_FALSE(store->HasKey("never set"));
  EXPECT_FALSE(store->OpenProblemFound());
}

TEST_F(PrefsStoreTest, DeletedKeysStayDeletedAndUnflushedChangesNeverReachTheFile) {
  {
    auto store = OpenStore();
    store->SetInt("kept", 1);
    store->SetInt("deleted", 2);
    store->SetInt("deleted then set again", 3);
    ASSERT_TRUE(store->Flush());
    store->DeleteKey("deleted");
    store->DeleteKey("deleted then set again");
    // Deleted and set within one flush: the later operation must win, so the key comes back as 4.
    store->SetInt("deleted then set again", 4);
    ASSERT_TRUE(store->Flush());
    // These two changes are dropped with the store at the end of the scope, since destroying a
    // store does not flush it.
    store->SetInt("kept", 99);
    store->SetInt("never flushed", 5);
  }
  auto store = OpenStore();
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_EQ(store->GetInt("deleted then set again"), 4);
  EXPECT_EQ(store->GetInt("kept"), 1);
  EXPECT_FALSE(store->HasKey("never flushed"));
}

// Makes every write beyond `bytes` of any file fail, as a full disk does; root is not exempt.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Going over the limit raises SIGXFSZ, which kills the process by default. Ignored, it lets
    // the write fail with an error that the store can handle.
    _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &_previous);
    // Only the soft limit changes. The hard limit stays as it was, so an unprivileged process can
    // raise the soft one again in Lift.
    rlimit limit = _previous;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { Lift(); }
  // Restores the limit before the signal handler, so no write can meet the limit with the default
  // handler back in place. The flag makes a second call, such as the destructor's, do nothing.
  void Lift() {
    if (_lifted) return;
    ::setrlimit(RLIMIT_FSIZE, &_previous);
    std::signal(SIGXFSZ, _previousHandler);
    _lifted = true;
  }

 private:
  rlimit _previous{};
  void (*_previousHandler)(int) = nullptr;
  bool _lifted = false;
};

TEST_F(PrefsStoreTest, AFailedFlushKeepsEveryValueAndTheNextFlushWritesThem) {
  auto store = OpenStore();
  store->SetString("record", "old record");
  store->SetInt("count", 1);
  store->SetInt("doomed", 7);
  ASSERT_TRUE(store->Flush());

  store->SetString("record", std::string(2'000'000, 'x'));
  store->SetInt("count", 2);
  store->DeleteKey("doomed");
  {
    // The journal may grow by 4096 bytes more while the new record alone needs 2,000,000, so the
    // flush runs out of room partway.
    FileSizeLimit full(std::filesystem::file_size(_dir / "prefs.sqlite-wal") + 4096);
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->LastFlushFailed());
    ASSERT_TRUE(store->LastFlushError());
    EXPECT_TRUE(log().Contains("saving failed", engine::LogLevel::Error));
    // A second attempt while the disk is still full fails the same way and loses nothing.
    EXPECT_FALSE(store->Flush());
  }
  // Reads are answered with the unsaved values, so the program carries on as if the save had
  // worked.
  EXPECT_EQ(store->GetString("record").size(), 2'000'000u);
  EXPECT_EQ(store->GetInt("count"), 2);
  EXPECT_FALSE(store->HasKey("doomed"));
  {
    // The file still holds the last good flush, whole.
    auto reader = OpenStore();
    EXPECT_EQ(reader->GetString("record"), "old record");
    EXPECT_EQ(reader->GetInt("count"), 1);
    EXPECT_EQ(reader->GetInt("doomed"), 7);
  }

  // Nothing is set again before this flush; it succeeds only because the failed ones left their
  // changes pending.
  EXPECT_TRUE(store->Flush());
  EXPECT_FALSE(store->LastFlushFailed());
  // Closing the writer first means that the values below are read from disk.
  store.reset();
  auto reopened = OpenStore();
  EXPECT_EQ(reopened->GetString("record").size(), 2'000'000u);
  EXPECT_EQ(reopened->GetInt("count"), 2);
  EXPECT_FALSE(reopened->HasKey("doomed"));
}

TEST_F(PrefsStoreTest, FailingSavesAreShownUntilTheNextGoodSave) {
  // Locks the fixture's folder, so PlayerPrefs opens the same prefs.sqlite whose journal is
  // measured below.
  const engine::SaveLock lock(_dir.path());
  engine::PlayerPrefs::Open(lock);
  engine::PlayerPrefs::SetString("record", "small");
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  EXPECT_FALSE(engine::SaveStatus::SavesFailing());
  engine::PlayerPrefs::SetString("record", std::string(1'000'000, 'x'));
  {
    FileSizeLimit full(std::filesystem::file_size(_dir / "prefs.sqlite-wal") + 4096);
    EXPECT_FALSE(engine::PlayerPrefs::Save());
  }
  const auto failing = engine::SaveStatus::SavesFailing();
  ASSERT_TRUE(failing);
  EXPECT_FALSE(failing->reason.empty());
  EXPECT_TRUE(engine::SaveStatus::Any());
  EXPECT_TRUE(engine::PlayerPrefs::Save());
  // The failure is a current state and not a history: one good save clears it.
  EXPECT_FALSE(engine::SaveStatus::SavesFailing());
}

TEST_F(PrefsStoreTest, CommitsLeaveTheDatabaseFileAloneUntilACheckpoint) {
  auto store = OpenStore();
  // More than the thousand pages after which SQLite would checkpoint by itself, less
  // than the store's own limit.
  store->SetString("big", std::string(6'000'000, 'b'));
  // At SQLite's default page size of 4096 bytes, 6,000,000 bytes fill about 1,465 pages.
  ASSERT_TRUE(store->Flush());

  // Copies the database without its journal, so the key is found only if a checkpoint has moved it
  // into the main file. Each call needs a new name, because copy_file fails on an existing target.
  const auto copyOfFileAlone = [this](const char* name) {
    std::filesystem::copy_file(_dir / "prefs.sqlite", _dir / name);
    Backups unused{_dir / "unused"};
    return PrefsStore(_dir / name, unused).HasKey("big");
  };
  EXPECT_FALSE(copyOfFileAlone("before.sqlite"));
  store->Checkpoint();
  EXPECT_TRUE(copyOfFileAlone("after.sqlite"));
}

TEST_F(PrefsStoreTest, ADamagedFileIsMovedToBackupsAndAFreshStoreStarts) {
  const std::string garbage = "this was never a database, but it is the player's file";
  test::WriteFile(_dir / "prefs.sqlite", garbage);

  auto store = OpenStore();
  ASSERT_TRUE(store->OpenProblemFound());
  EXPECT_TRUE(log().Contains("could not be read", engine::LogLevel::Error));
  EXPECT_NE(store->OpenProblemFound()->Message().find("backups"), std::string::npos);
  store->SetInt("fresh", 1);
  EXPECT_TRUE(store->Flush());

  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(_dir / "backups")) kept.push_back(entry.path());
  // Exactly one backup, holding the original bytes: the file is moved as it is, neither repaired
  // nor duplicated.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].filename().string().ends_with("Z-prefs.sqlite")) << kept[0];
  EXPECT_EQ(test::ReadFile(kept[0]), garbage);
  EXPECT_EQ(store->OpenProblemFound()->backupPath, kept[0].string());
  EXPECT_EQ(OpenStore()->GetInt("fresh"), 1);
}

// Only damage moves the player's file: a passing failure (here a disk with no room for
// the journal's files) stops the open and leaves the file for the next boot.
TEST_F(PrefsStoreTest, AFileThatCannotBeOpenedForNowStaysWhereItIs) {
  {
    auto store = OpenStore();
    store->SetString("PlayerDataSave", "the player's progress");
    ASSERT_TRUE(store->Flush());
  }
  // The clean close removed the shared-memory file, so the next open has to create and fill it,
  // which the limit below prevents.
  ASSERT_FALSE(std::filesystem::exists(_dir / "prefs.sqlite-shm"));
  {
    // A limit of 0 lets files be created but not written to.
    FileSizeLimit full(0);
    try {
      OpenStore();
      ADD_FAILURE() << "opened a store with no room for its journal";
    } catch (const engine::PrefsError& error) {
      EXPECT_FALSE(error.Damaged()) << error.what();
    }
  }
  // The absence of a backups folder shows that nothing was moved aside.
  EXPECT_FALSE(std::filesystem::exists(_dir / "backups"));
  auto store = OpenStore();
  EXPECT_FALSE(store->OpenProblemFound());
  EXPECT_EQ(store->GetString("PlayerDataSave"), "the player's progress");
}

TEST_F(PrefsStoreTest, AStoreAnotherProcessKeepsLockedIsNotTreatedAsDamage) {
  {
    auto store = OpenStore();
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Flush());
  }
  // Another process holding an exclusive lock on the file (the database locks of SQLite
  // are per process, so a child takes it).
  int ready[2];
  // One pipe tells the parent that the lock is held, the other tells the child to let go; sleeping
  // instead would leave the order to chance.
  int release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open((_dir / "prefs.sqlite").c_str(), &db);
    // In journal mode BEGIN EXCLUSIVE alone still admits readers; the exclusive locking mode is
    // what shuts other connections out.
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
    char byte = 1;
    (void)::write(ready[1], &byte, 1);
    (void)::read(release[0], &byte, 1);
    ::_exit(0);
  }
  char byte = 0;
  // Blocks until the child has reported, so the open below cannot run ahead of the lock.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  // The outcome is kept and asserted only after the child has been released and reaped, so a
  // failure leaves no process waiting.
  bool refused = false;
  try {
    OpenStore();
  } catch (const engine::PrefsError& error) {
    refused = true;
    EXPECT_FALSE(error.Damaged()) << error.what();
  }
  (void)::write(release[1], &byte, 1);
  ::waitpid(child, nullptr, 0);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
  EXPECT_TRUE(refused);
  EXPECT_FALSE(std::filesystem::exists(_dir / "backups"));
  EXPECT_EQ(OpenStore()->GetInt("kept"), 1);
}

TEST_F(PrefsStoreTest, AJournalBeyondItsLimitIsCheckpointedByTheFlush) {
  auto store = OpenStore();
  const auto fileHasIt = [this](const char* name, const char* key) {
    std::filesystem::copy_file(_dir / "prefs.sqlite", _dir / name);
    Backups unused{_dir / "unused"};
    return PrefsStore(_dir / name, unused).HasKey(key);
  };
  // The first value fills half the limit and must stay in the journal. The second adds half plus
  // 100,000 bytes, which takes the total over the limit and makes that same flush checkpoint.
  const auto half = static_cast<std::size_t>(PrefsStore::kCheckpointJournalBytes / 2);
  store->SetString("first", std::string(half, 'a'));
  ASSERT_TRUE(store->Flush());
  EXPECT_FALSE(fileHasIt("under.sqlite", "first")) << "checkpointed below the limit";
  store->SetString("second", std::string(half + 100'000, 'b'));
  ASSERT_TRUE(store->Flush());
  EXPECT_TRUE(fileHasIt("over.sqlite", "second")) << "the journal passed its limit without a checkpoint";
}

}  // namespace
