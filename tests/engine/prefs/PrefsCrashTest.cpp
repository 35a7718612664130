#include "engine/prefs/Backups.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/TempDirectory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

namespace {

// Big enough that one flush spans many pages, so a kill can land inside it.
std::string Payload(std::int32_t n) { return std::string(40'000, static_cast<char>('a' + n % 26)) + std::to_string(n); }

// The child: continue from the stored count, save forever, report every save that returned.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& db, const std::filesystem::path& backups, int report) {
  engine::Backups unusedBackups(backups);
  engine::PrefsStore store(db, unusedBackups);
  for (std::int32_t n = store.GetInt("n") + 1;; ++n) {
    store.SetInt("n", n);
    store.SetFloat("half", static_cast<float>(n) * 0.5f);
    store.SetString("text", Payload(n));
    if (n % 2 == 1) {
      store.SetInt("odd", n);
    } else {
      store.DeleteKey("odd");
    }
    if (!store.Flush()) ::_exit(2);
    if (::write(report, &n, sizeof n) != sizeof n) ::_exit(3);
  }
}

std::string IntegrityCheck(const std::filesystem::path& db) {
  sqlite3* handle = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    result = "cannot run";
    if (sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    }
    sqlite3_finalize(check);
  }
  sqlite3_close(handle);
  return result;
}

TEST(PrefsCrashTest, AKilledFlushLeavesTheLastReturnedSaveOrTheNextNeverAMix) {
  constexpr int kKills = 220;
  test::TempDirectory dir;
  const auto db = dir / "prefs.sqlite";
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  // Kill after 0 to 3 returned saves plus up to 3 ms: sometimes while the child is still
  // opening (recovering the journal), mostly somewhere inside a save.
  std::uniform_int_distribution<int> savesFirst(0, 3);
  std::uniform_int_distribution<int> delayMicros(0, 3000);
  std::int32_t committed = 0;

  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", kill " << kill);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveUntilKilled(db, dir / "backups", fds[1]);
    }
    ::close(fds[1]);
    std::int32_t lastReturned = committed;
    std::int32_t reported = 0;
    for (int wait = savesFirst(random); wait > 0 && ::read(fds[0], &reported, sizeof reported) == sizeof reported;
         --wait) {
      lastReturned = reported;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    while (::read(fds[0], &reported, sizeof reported) == sizeof reported) lastReturned = reported;
    ::close(fds[0]);

    // Killed before its first open got as far as making the file: nothing was stored.
    if (!std::filesystem::exists(db)) {
      ASSERT_EQ(lastReturned, committed) << "a returned save left no file";
      continue;
    }
    ASSERT_EQ(IntegrityCheck(db), "ok");
    engine::Backups backups(dir / "backups");
    engine::PrefsStore store(db, backups);
    ASSERT_FALSE(store.OpenProblemFound()) << store.OpenProblemFound()->Message();
    const std::int32_t n = store.GetInt("n");
    ASSERT_TRUE(n == lastReturned || n == lastReturned + 1) << "stored " << n << ", last returned " << lastReturned;
    if (n > 0) {
      // Every key of the flush, or none of them.
      EXPECT_EQ(store.GetFloat("half"), static_cast<float>(n) * 0.5f);
      const std::string text = store.GetString("text");
      EXPECT_TRUE(text == Payload(n)) << "text of another save: " << text.substr(text.size() > 8 ? text.size() - 8 : 0);
      EXPECT_EQ(store.HasKey("odd"), n % 2 == 1);
      EXPECT_EQ(store.GetInt("odd", n), n);
    }
    committed = n;
  }
  // The saves went on across the kills, or the test proved little.
  EXPECT_GT(committed, kKills);
}

}  // namespace
