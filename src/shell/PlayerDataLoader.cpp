/*
 * Finds the device's memory size once, at construction, and passes it with the scene's catalogues
 * to LoadPlayerData, which does the whole load before the coroutine finishes.
 */
#include "shell/PlayerDataLoader.h"

#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "shell/PlayerDataLoading.h"

#include <stdexcept>

namespace game {

PlayerDataLoader::PlayerDataLoader() {
  try {
    memory = engine::SystemInfo::SystemMemorySizeMb();
  } catch (const std::out_of_range& error) {
    engine::Log::Error("Device memory size unknown ({}); assuming {} MB", error.what(), memory);
  }
}

engine::Task<void> PlayerDataLoader::Load() {
  LoadPlayerData({_possibleFish, _questLibrary, _skinsData}, memory);
  co_return;
}

}  // namespace game
