#include "record/PlayerDataSaver.h"

#include "engine/core/Log.h"
#include "engine/json/JsonWriter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "record/PlayerDataJson.h"

namespace game {

bool PlayerDataSaver::Save() {
  if (!PlayerData::Instance) {
    engine::Log::Error("PlayerDataSaver: nothing to save, the player record is not loaded");
    return false;
  }
  // The record is saved after most actions: keep the writer's buffer between saves.
  static engine::JsonWriter writer;
  writer.Clear();
  writer.Write(*PlayerData::Instance);
  engine::PlayerPrefs::SetString(kSaveKey, std::string(writer.Text()));
  return engine::PlayerPrefs::Save();
}

}  // namespace game
