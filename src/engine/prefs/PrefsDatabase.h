#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One stored preference; the database keeps the same three types.
using PrefsValue = std::variant<std::int32_t, float, std::string>;

/// The SQLite file behind the preference store: one table of typed key/value rows in
/// a WAL journal with synchronous=FULL, so a commit that returned survives a power loss.
/// Automatic checkpoints are off; the owner calls Checkpoint() where a pause is harmless.
class PrefsDatabase {
 public:
  /// One key to write; a null value deletes the key.
  struct Change {
    std::string_view key;
    const PrefsValue* value;
  };

  /// Opens or creates the file and checks it; throws PrefsError when it cannot be opened
  /// or is not a sound preference database (PrefsError::Damaged() tells which).
  explicit PrefsDatabase(const std::filesystem::path& path);
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  /// Every stored row; rows of a type the store does not know are skipped with a warning.
  std::vector<std::pair<std::string, PrefsValue>> ReadAll();
  /// Writes every change in one transaction. On failure the transaction is rolled back,
  /// the file keeps its previous values, and PrefsError is thrown.
  void Commit(std::span<const Change> changes);
  /// Copies the journal into the database file; logs (does not throw) on failure.
  void Checkpoint();
  /// Bytes of committed pages in the journal not yet copied by a checkpoint.
  std::int64_t JournalBytes() const { return static_cast<std::int64_t>(_journalPages) * _pageSize; }

 private:
  void Execute(const char* sql);
  sqlite3_stmt* Prepare(const char* sql);
  void Step(sqlite3_stmt* statement, const char* what);
  [[noreturn]] void Fail(const char* what, int code);
  /// SQLite's codes for a broken file, as opposed to a passing condition.
  static bool IsDamage(int code);
  void Close();

  sqlite3* _db = nullptr;
  sqlite3_stmt* _begin = nullptr;
  sqlite3_stmt* _commit = nullptr;
  sqlite3_stmt* _rollback = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  std::string _path;
  int _journalPages = 0;
  std::int64_t _pageSize = 4096;
};

}  // namespace engine
