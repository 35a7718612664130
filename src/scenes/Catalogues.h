#pragma once

#include "bar/BarLayout.h"
#include "bar/CustomerSpawnerPreset.h"
#include "bar/IngredientsPreset.h"
#include "dive/DiveLevel.h"
#include "economy/EquipmentCatalogue.h"
#include "engine/audio/SoundBank.h"
#include "engine/data/DataDocument.h"
#include "quests/QuestLibrary.h"
#include "rewards/SkinsData.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace game {

/// Every designer catalogue of the game, loaded from data/ and cross-checked: the food
/// catalogue (fish, plain ingredients, dishes), the equipment stats and prices, the
/// bar's evening timetables, the hats, the quest library and the sound bank. Read-only once loaded;
/// pointers between entries stay valid while it lives, also when it is moved.
struct Catalogues {
  /// Opens one data file by its name as errors report it ("data/fish.json").
  using DocumentOpener = std::function<std::unique_ptr<engine::DataDocument>(const std::string& file)>;

  /// Loads every catalogue from `dataDir`; throws engine::DataError naming the file,
  /// the JSON path and the problem.
  static Catalogues Load(const std::filesystem::path& dataDir);
  /// The same, with the files coming from `open`.
  static Catalogues Load(const DocumentOpener& open);

  IngredientsPreset _ingredientsPreset;
  EquipmentCatalogue _equipment;
  CustomerSpawnerPreset _customerSpawnerPreset;
  /// The bar scene's layout.
  BarLayout _barLayout;
  SkinsData _skinsData;
  QuestLibrary _questLibrary;
  DiveLevel _diveLevel;
  /// Every clip's sound design (data/sounds.json).
  engine::SoundBank _sounds;
};

}  // namespace game
