#pragma once

#include "engine/prefs/PrefsDatabase.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Backups;

/// The key-value preference store: typed values (int, float, text) held in memory and
/// written to the database only by Flush(), all changed and deleted keys in one
/// transaction. Without a database (the in-memory store) Flush() only forgets the changes.
/// Reading a key as another type than it holds gives the default, as on the platforms
/// the game comes from.
class PrefsStore {
 public:
  /// What opening did when it found the file damaged.
  struct OpenProblem {
    /// SQLite's description of the damage.
    std::string reason;
    /// Where the damaged file went; empty when there was nothing to move.
    std::string backupPath;
    /// The whole story, for the log and the player.
    std::string Message() const;
  };
  /// A flush that leaves more than this in the journal checkpoints, so a long session
  /// between scene loads does not grow the journal without bound.
  static constexpr std::int64_t kCheckpointJournalBytes = 8 * 1024 * 1024;

  /// An in-memory store, for tests.
  PrefsStore();
  /// The store over the database file `path`. Only a damaged file (PrefsError::Damaged)
  /// is moved into `backups`, with its journal, and a fresh store started; OpenProblem()
  /// then tells what happened. Any other failure to open (full disk, I/O, locked,
  /// permissions) throws PrefsError and leaves every file where it is, as does a
  /// failure to make the fresh database.
  PrefsStore(const std::filesystem::path& path, Backups& backups);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  /// The stored text without a copy, or null; valid until the key is next changed.
  const std::string* FindString(std::string_view key) const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  /// Writes every key changed or deleted since the last successful flush, atomically.
  /// On failure nothing is lost: the file keeps its previous values, memory keeps the
  /// new ones, the error is logged and LastFlushFailed() turns true until a later
  /// flush succeeds (each flush retries every pending change). Returns success. A flush
  /// that leaves the journal beyond kCheckpointJournalBytes checkpoints.
  bool Flush();
  bool LastFlushFailed() const { return _lastFlushError.has_value(); }
  /// The error of the last flush when it failed.
  const std::optional<std::string>& LastFlushError() const { return _lastFlushError; }
  /// Keys waiting for a flush.
  std::size_t PendingChanges() const { return _dirty.size(); }

  /// Moves the journal into the database file. Slow (milliseconds): call it where a
  /// pause is harmless (scene loads), never after every commit.
  void Checkpoint();

  /// Set when opening found a damaged file, moved it aside and started afresh.
  const std::optional<OpenProblem>& OpenProblemFound() const { return _openProblem; }

 private:
  void Set(std::string_view key, PrefsValue value);
  template <class T>
  const T* Find(std::string_view key) const;

  std::map<std::string, PrefsValue, std::less<>> _values;
  std::set<std::string, std::less<>> _dirty;
  std::unique_ptr<PrefsDatabase> _database;
  std::optional<std::string> _lastFlushError;
  std::optional<OpenProblem> _openProblem;
};

}  // namespace engine
