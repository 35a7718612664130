/*
 * Forwards static preference calls to one process-wide store, which starts in memory and is
 * swapped for the SQLite-backed one by Open(). The store, its backups and the scene-load
 * subscription sit in one state object, so a swap replaces them together. References from Store()
 * and SaveBackups() therefore end with the next UseInMemory() or Open().
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/ProcessWide.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Backups.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SaveLock.h"

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

// Members are destroyed in reverse order: the subscription ends before the store it checkpoints
// goes away.
struct State {
  Backups backups;
  std::unique_ptr<PrefsStore> store = std::make_unique<PrefsStore>();
  // Commits never checkpoint (that would stall a frame); scene loads do.
  Subscription checkpointOnSceneLoad;
};

// Built on the first call, so code running during static initialisation finds a state too.
std::unique_ptr<State>& Current() {
  static std::unique_ptr<State> state = std::make_unique<State>();
  return state;
}

const ProcessWideReset gReset{[] { PlayerPrefs::UseInMemory(); }};

}  // namespace

PrefsStore& PlayerPrefs::Store() { return *Current()->store; }
Backups& PlayerPrefs::SaveBackups() { return Current()->backups; }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

bool PlayerPrefs::Save() { return Store().Flush(); }
void PlayerPrefs::Checkpoint() { Store().Checkpoint(); }

void PlayerPrefs::UseInMemory() {
  // The old state goes first so its lock is free before anything else happens.
  Current().reset();
  Current() = std::make_unique<State>();
}

void PlayerPrefs::Open(const SaveLock& lock) {
  if (!lock.Held()) throw std::logic_error("PlayerPrefs::Open needs the save folder's lock");
  const std::filesystem::path& saveDirectory = lock.Directory();
  // Closes any database still open before the same path is opened again, and leaves a working
  // in-memory store behind if a step below throws.
  UseInMemory();
  auto state = std::make_unique<State>();
  state->backups = Backups(saveDirectory / "backups");
  state->store = std::make_unique<PrefsStore>(saveDirectory / "prefs.sqlite", state->backups);
  // Subscribed only once the database is open, so a failed Open() leaves no handler behind.
  state->checkpointOnSceneLoad = SceneManager::sceneLoaded.Subscribe([](Scene&) { Checkpoint(); });
  Current() = std::move(state);
}

}  // namespace engine
