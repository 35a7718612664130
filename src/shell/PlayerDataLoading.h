#pragma once

#include <cstdint>

namespace game {

class IngredientsPreset;
class QuestLibrary;
class SkinsData;

/// The catalogues the load merges into the player record; owned by the caller. The load
/// numbers the hats and binds every quest to its list, the only changes it makes to them.
struct PlayerDataCatalogues {
  const IngredientsPreset* possibleFish = nullptr;
  const QuestLibrary* questLibrary = nullptr;
  SkinsData* hats = nullptr;
};

/// The quality step for a new player on a device with `memoryMb` megabytes: 0 above
/// 8 GB, 1 above 3, 2 above 1, 3 above 0, else 4 (a bound belongs to the lower step).
std::int32_t GraphicsPresetForMemory(int memoryMb);

/// Reads the record stored under "PlayerDataSave" (a new one when there is none),
/// installs it as PlayerData::Instance, repairs what an older record lacks and merges
/// the catalogues into it, logging each stage. Does not save. A stored text that is
/// not a record throws PlayerDataLoadError after a copy of it went to the backups, and
/// leaves PlayerData::Instance as it was.
void LoadPlayerData(const PlayerDataCatalogues& catalogues, int memoryMb);

}  // namespace game
