#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"

namespace game {

class IngredientsPreset;
class QuestLibrary;
class SkinsData;

/// The loading scene's component that reads the player record at boot.
class PlayerDataLoader : public engine::Behaviour {
 public:
  /// Reads the device memory (4096 MB, with an error logged, when the system does not tell).
  PlayerDataLoader();

  /// Reads or creates PlayerData::Instance and merges the catalogues into it. Never
  /// waits: the task is complete once started. It ends with PlayerDataLoadError when the
  /// stored text is not a record (a copy is in the backups by then), or with whatever
  /// else went wrong.
  engine::Task<void> Load();

  // Catalogues, owned by the scene's data.
  const IngredientsPreset* _possibleFish = nullptr;
  const QuestLibrary* _questLibrary = nullptr;
  /// The hats catalogue; the load numbers its entries.
  SkinsData* _skinsData = nullptr;

  /// Total device memory in megabytes.
  int memory = 4096;
};

}  // namespace game
