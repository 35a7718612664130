/*
 * Keeps preferences in one SQLite table and turns SQLite failures into PrefsError, marked as
 * damage or not, except in Checkpoint(), which only logs. The constructor opens, configures and
 * checks the file, then creates the table and prepares the statements that Commit() reuses.
 * ReadAll() loads the rows, Commit() applies a batch of changes in one transaction, and
 * Checkpoint() copies the journal back. A hook tracks the journal's length in pages, from which
 * the owner can decide when to checkpoint.
 */
#include "engine/prefs/PrefsDatabase.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsError.h"

#include <sqlite3.h>

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps each value's own type
// (integer, real or text) instead of converting it by column affinity.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// A checkpoint rewinds the journal; anything left above this size is cut off then,
// so one long session between scene loads does not keep a big file around.
constexpr int kJournalSizeLimitBytes = 4 * 1024 * 1024;

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& path) : _path(path.string()) {
  try {
    // NOMUTEX drops SQLite's own locking of the connection, so two threads must not use this
    // object at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(_path.c_str(), &_db, flags, nullptr);
    if (code != SQLITE_OK) Fail("open", code);
    sqlite3_extended_result_codes(_db, 1);
    // A file that is not a database fails here first (SQLITE_NOTADB).
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    Execute("PRAGMA wal_autocheckpoint=0");
    Execute(fmt::format("PRAGMA journal_size_limit={}", kJournalSizeLimitBytes).c_str());

    // The full check: the quick one misses keys out of order, with which a write lands
    // beside the old row instead of replacing it (found by fuzzing the file).
    sqlite3_stmt* check = Prepare("PRAGMA integrity_check");
    const int stepCode = sqlite3_step(check);
    const auto* firstLine = stepCode == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : nullptr;
    // Copied now because the text belongs to the statement and is gone once that is finalized.
    const std::string report = firstLine ? firstLine : "";
    // Finalized before either throw below, since a statement left open would keep Close() from
    // closing the connection.
    sqlite3_finalize(check);
    if (stepCode != SQLITE_ROW) Fail("check", stepCode);
    // A failed check arrives as an ordinary result row, not as an error code, so the damage flag
    // is set by hand here.
    if (report != "ok") throw PrefsError(fmt::format("{}: the database is damaged ({})", _path, report), true);

    Execute(kSchema);
    sqlite3_stmt* pageSize = Prepare("PRAGMA page_size");
    if (sqlite3_step(pageSize) == SQLITE_ROW) _pageSize = sqlite3_column_int64(pageSize, 0);
    sqlite3_finalize(pageSize);
    // SQLite reports the journal's length after every commit.
    sqlite3_wal_hook(
        _db,
        [](void* self, sqlite3*, const char*, int pages) {
          static_cast<PrefsDatabase*>(self)->_journalPages = pages;
          return SQLITE_OK;
        },
        this);
    // IMMEDIATE takes the write lock at once, so another writer shows up as a failed begin and not
    // halfway through the changes.
    _begin = Prepare("BEGIN IMMEDIATE");
    _commit = Prepare("COMMIT");
    _rollback = Prepare("ROLLBACK");
    // Can be prepared only after the schema ran: SQLite resolves the table name while compiling
    // the statement.
    _upsert = Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    _delete = Prepare("DELETE FROM prefs WHERE key = ?1");
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the handle and
    // statements are released here.
    Close();
    throw;
  }
}

PrefsDatabase::~PrefsDatabase() { Close(); }

void PrefsDatabase::Close() {
  // Statements go first because sqlite3_close refuses a connection that still has some. Finalizing
  // or closing null does nothing, so this also works after a constructor that stopped halfway.
  for (sqlite3_stmt* statement : {_begin, _commit, _rollback, _upsert, _delete}) sqlite3_finalize(statement);
  _begin = _commit = _rollback = _upsert = _delete = nullptr;
  sqlite3_close(_db);
  _db = nullptr;
}

std::vector<std::pair<std::string, PrefsValue>> PrefsDatabase::ReadAll() {
  std::vector<std::pair<std::string, PrefsValue>> rows;
  sqlite3_stmt* select = Prepare("SELECT key, value FROM prefs");
  int code = SQLITE_OK;
  while ((code = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // Built with the byte count, so a key with a zero byte inside is kept whole. The count is
    // asked for after the text, when it is sure to describe the UTF-8 form.
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 value = sqlite3_column_int64(select, 1);
        // For example 2147483648, one above the largest 32-bit integer, is skipped; a plain cast
        // would turn it into -2147483648.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
          Log::Warning("prefs: skipping key \"{}\": integer {} does not fit 32 bits", key, value);
          continue;
        }
        rows.emplace_back(std::move(key), static_cast<std::int32_t>(value));
        break;
      }
      case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(select, 1);
        // A finite 1e39 is skipped because it is beyond the float range, while a stored infinity
        // passes and stays infinity.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
          Log::Warning("prefs: skipping key \"{}\": {} does not fit a float", key, value);
          continue;
        }
        // Commit() widened the float to a double, which is exact, so narrowing it gives back the
        // same float.
        rows.emplace_back(std::move(key), static_cast<float>(value));
        break;
      }
      case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        rows.emplace_back(std::move(key),
                          std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
        break;
      }
      default:
        Log::Warning("prefs: skipping key \"{}\": not an int, float or text", key);
        break;
    }
  }
  sqlite3_finalize(select);
  // The loop ends on an error as well as on the last row; throwing here keeps a partial list from
  // passing as the whole store.
  if (code != SQLITE_DONE) Fail("read", code);
  return rows;
}

void PrefsDatabase::Commit(std::span<const Change> changes) {
  try {
    Step(_begin, "begin");
    for (const Change& change : changes) {
      sqlite3_stmt* statement = change.value ? _upsert : _delete;
      sqlite3_reset(statement);
      // Resetting a statement keeps its bindings, which still point at the strings of the change
      // before.
      sqlite3_clear_bindings(statement);
      // SQLITE_STATIC: the caller's strings outlive the statement's step.
      sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
      if (change.value) {
        if (const auto* i = std::get_if<std::int32_t>(change.value)) {
          sqlite3_bind_int(statement, 2, *i);
        } else if (const auto* f = std::get_if<float>(change.value)) {
          sqlite3_bind_double(statement, 2, static_cast<double>(*f));
        } else {
          const auto& text = std::get<std::string>(*change.value);
          sqlite3_bind_text64(statement, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
      }
      Step(statement, change.value ? "write" : "delete");
    }
    Step(_commit, "commit");
  } catch (const PrefsError&) {
    // A failed COMMIT may leave the transaction open (busy) or already rolled back (full, I/O).
    if (!sqlite3_get_autocommit(_db)) {
      // Reached only while a transaction is open. The rollback is stepped directly, not through
      // Step(), so its own failure cannot replace the error being rethrown.
      sqlite3_reset(_rollback);
      sqlite3_step(_rollback);
      sqlite3_reset(_rollback);
    }
    throw;
  }
}

void PrefsDatabase::Checkpoint() {
  int logFrames = 0;
  int checkpointed = 0;
  // PASSIVE copies what it can without waiting for other connections. With 120 frames in the
  // journal and 80 copied, the page count stays as it is; with all 120 copied it drops to 0.
  const int code = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &checkpointed);
  if (code != SQLITE_OK) {
    Log::Error("prefs: checkpoint of {} failed: {}", _path, sqlite3_errmsg(_db));
    return;
  }
  // The next commit starts the journal over.
  if (checkpointed == logFrames) _journalPages = 0;
}

void PrefsDatabase::Execute(const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(_db, sql, nullptr, nullptr, &message);
  // The message can be freed before the check because Fail() reads the text from the connection.
  sqlite3_free(message);
  if (code != SQLITE_OK) Fail(sql, code);
}

sqlite3_stmt* PrefsDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (code != SQLITE_OK) Fail(sql, code);
  return statement;
}

void PrefsDatabase::Step(sqlite3_stmt* statement, const char* what) {
  const int code = sqlite3_step(statement);
  if (code == SQLITE_DONE || code == SQLITE_ROW) {
    sqlite3_reset(statement);
    return;
  }
  // Message and code are taken before the reset, which may change what the connection reports. The
  // reset itself leaves the statement ready for the next Commit().
  const std::string message = sqlite3_errmsg(_db);
  const int extended = sqlite3_extended_errcode(_db);
  sqlite3_reset(statement);
  throw PrefsError(fmt::format("{}: {} failed: {} (code {})", _path, what, message, extended), IsDamage(extended));
}

void PrefsDatabase::Fail(const char* what, int code) {
  // Without a connection there is only the code to describe.
  const char* message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
  throw PrefsError(fmt::format("{}: {} failed: {} (code {})", _path, what, message, code), IsDamage(code));
}

bool PrefsDatabase::IsDamage(int code) {
  // Extended codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff
  // gives 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace engine
