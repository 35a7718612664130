#include "record/PlayerDataSaver.h"

#include "engine/core/ProcessWide.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "record/PlayerData.h"

namespace game {
namespace {

bool gPending = false;

const engine::ProcessWideReset gReset{[] { gPending = false; }};

}  // namespace

bool PlayerDataSaver::Save() {
  if (!PlayerData::Loaded("PlayerDataSaver")) return false;
  gPending = true;
  return true;
}

bool PlayerDataSaver::Pending() { return gPending; }

bool PlayerDataSaver::Flush() {
  if (gPending && PlayerData::Instance) {
    // Flushed up to once a frame: keep the writer's buffer between flushes.
    static engine::JsonWriter writer;
    writer.Clear();
    writer.Write(*PlayerData::Instance);
    engine::PlayerPrefs::SetString(kSaveKey, std::string(writer.Text()));
  }
  // The text is in the store now; a failed commit keeps it there for the next flush.
  gPending = false;
  if (engine::PlayerPrefs::Store().PendingChanges() == 0) return true;
  return engine::PlayerPrefs::Save();
}

}  // namespace game
