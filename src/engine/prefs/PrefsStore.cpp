/*
 * Answers reads from a map in memory and records the keys that changed; Flush() looks up their
 * current values and hands them to the database as one batch. The constructor fills the map from
 * the file, or sets a damaged file aside and starts empty. Without a database the same calls work
 * on memory alone.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/Backups.h"
#include "engine/prefs/PrefsError.h"

#include <fmt/format.h>

#include <vector>

namespace engine {

PrefsStore::PrefsStore() = default;

PrefsStore::PrefsStore(const std::filesystem::path& path, Backups& backups) {
  try {
    _database = std::make_unique<PrefsDatabase>(path);
    for (auto& [key, value] : _database->ReadAll()) _values.insert_or_assign(std::move(key), std::move(value));
    return;
  } catch (const PrefsError& error) {
    // A passing condition must not cost the player the save: stop, touch nothing.
    if (!error.Damaged()) throw;
    // Closes the connection, which is still open if reading the rows failed, before its files are
    // moved.
    _database.reset();
    _values.clear();
    const std::string stamp = Backups::NowStamp();
    std::string movedTo;
    // The journal belongs to the file: both go aside together, or a fresh file would
    // replay the old journal.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::path part = path;
      // Appends to the file name itself, giving "prefs.sqlite-wal" for "prefs.sqlite"; the /
      // operator would make a child path.
      part += suffix;
      if (!std::filesystem::exists(part)) continue;
      const std::string moved = backups.MoveIn(part, stamp);
      // The empty suffix comes first, so the reported path is the database file's whenever that
      // exists.
      if (movedTo.empty()) movedTo = moved;
    }
    _openProblem = OpenProblem{error.what(), movedTo};
    Log::Error("prefs: {}", _openProblem->Message());
  }
  // Outside the try block, so a second failure reaches the caller and is not handled as damage
  // again.
  _database = std::make_unique<PrefsDatabase>(path);
}

PrefsStore::~PrefsStore() = default;

std::string PrefsStore::OpenProblem::Message() const {
  return fmt::format("The saved game could not be read ({}). It was moved to {} and a new save was started.", reason,
                     backupPath.empty() ? std::string("(nothing to move)") : backupPath);
}

// Null means either a missing key or a value of another type; the getters give the default for
// both.
template <class T>
const T* PrefsStore::Find(std::string_view key) const {
  const auto it = _values.find(key);
  return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto* value = Find<std::int32_t>(key);
  return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

const std::string* PrefsStore::FindString(std::string_view key) const { return Find<std::string>(key); }

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

// A new value may also change the key's type. The key is marked as changed even when the value is
// equal to the old one.
void PrefsStore::Set(std::string_view key, PrefsValue value) {
  const auto it = _values.find(key);
  if (it != _values.end()) {
    it->second = std::move(value);
  } else {
    _values.emplace(std::string(key), std::move(value));
  }
  if (_dirty.find(key) == _dirty.end()) _dirty.emplace(key);
}

bool PrefsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
  const auto it = _values.find(key);
  // An absent key adds no pending change. One set and deleted between two flushes stays pending
  // and becomes a delete that may match no row.
  if (it == _values.end()) return;
  _values.erase(it);
  if (_dirty.find(key) == _dirty.end()) _dirty.emplace(key);
}

bool PrefsStore::Flush() {
  if (_dirty.empty()) return true;
  if (!_database) {
    _dirty.clear();
    return true;
  }
  std::vector<PrefsDatabase::Change> changes;
  changes.reserve(_dirty.size());
  for (const std::string& key : _dirty) {
    const auto it = _values.find(key);
    // The value is read at flush time, so three sets of one key write one row. The views and
    // pointers refer into _dirty and _values, which must not change until Commit() returns.
    changes.push_back({key, it == _values.end() ? nullptr : &it->second});
  }
  try {
    _database->Commit(changes);
  } catch (const PrefsError& error) {
    _lastFlushError = error.what();
    Log::Error("prefs: saving failed, {} change(s) kept for the next save: {}", _dirty.size(), error.what());
    return false;
  }
  _dirty.clear();
  _lastFlushError.reset();
  // With 4096-byte pages, 2048 pages are exactly the limit and 2049 trigger a checkpoint. Its
  // failure is only logged, so the flush still counts as a success.
  if (_database->JournalBytes() > kCheckpointJournalBytes) _database->Checkpoint();
  return true;
}

void PrefsStore::Checkpoint() {
  if (_database) _database->Checkpoint();
}

}  // namespace engine
