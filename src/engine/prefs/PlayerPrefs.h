#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Backups;
class PrefsStore;
class SaveLock;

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
  /// PrefsStore::Flush); false when it failed and the changes wait for the next save
  /// (SaveStatus::SavesFailing tells the screens).
  static bool Save();
  /// Moves the journal into the database file; the scene loader calls it at every load.
  static void Checkpoint();

  /// Replaces the store by an empty in-memory one with in-memory backups (tests).
  static void UseInMemory();
  /// Replaces the store by the game's one in `lock`'s directory, "prefs.sqlite". The
  /// caller holds the lock for as long as the game runs, whatever happens to the store
  /// (tests and developer scenes swap it for an in-memory one). Throws PrefsError when
  /// the file cannot be opened for a reason other than damage, leaving every file in
  /// place and the in-memory store in use; std::logic_error without a held lock. A
  /// damaged file is moved to backups/ and reported by SaveStatus::StoreMovedAside().
  static void Open(const SaveLock& lock);

  /// Where copies of unreadable saves go (backups/ of the save directory, or memory).
  static Backups& SaveBackups();
  /// The store behind the facade.
  static PrefsStore& Store();
};

}  // namespace engine
