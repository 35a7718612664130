#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Backups;
class PrefsStore;

/// The game's preference store (static facade over one PrefsStore). Each new Runtime
/// starts with a fresh in-memory store; the game calls Open() at boot for the real one.
/// Main thread only.
class PlayerPrefs {
 public:
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);

  /// Writes every change since the last successful save in one transaction (see
  /// PrefsStore::Flush); false when it failed and the changes wait for the next save.
  static bool Save();
  /// True while the latest save failed: the interface shows that progress is not stored.
  static bool LastSaveFailed();
  static std::optional<std::string> LastSaveError();
  /// Moves the journal into the database file; the scene loader calls it at every load.
  static void Checkpoint();

  /// Replaces the store by an empty in-memory one with in-memory backups (tests).
  static void UseInMemory();
  /// Replaces the store by the game's one in `saveDirectory` (created owner-only if
  /// missing; on failure the in-memory store is left): takes
  /// the directory's lock, then opens "prefs.sqlite". Throws SaveDirectoryLockedError
  /// when another copy of the game holds the directory, PrefsError or
  /// std::filesystem::filesystem_error when the store cannot be made at all. A damaged
  /// file is moved to backups/ and reported by OpenProblem().
  static void Open(const std::filesystem::path& saveDirectory);
  /// Set when Open() had to start a fresh store: the text to show the player.
  static std::optional<std::string> OpenProblem();

  /// Where copies of unreadable saves go (backups/ of the save directory, or memory).
  static Backups& SaveBackups();
  /// The store behind the facade.
  static PrefsStore& Store();
};

}  // namespace engine
