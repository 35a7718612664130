/*
 * Reads the data files and assembles them into one Catalogues value. The directory overload only
 * supplies an opener; the other does the work. Order matters: sprite and text names come first
 * because the loaders check against them, food ids are gathered before the quests refer to them,
 * and every document stays open until the end, when each is checked for entries that nothing has
 * read.
 */
#include "scenes/Catalogues.h"

#include "bar/BarLayoutLoader.h"
#include "bar/CustomerSpawnerPresetLoader.h"
#include "bar/FoodCatalogueLoader.h"
#include "dive/DiveLevelLoader.h"
#include "dive/FishLoader.h"
#include "economy/EquipmentCatalogueLoader.h"
#include "engine/audio/SoundBankLoader.h"
#include "engine/core/Log.h"
#include "engine/data/IdIndex.h"
#include "engine/data/SpriteNames.h"
#include "engine/data/TranslationKeys.h"
#include "quests/QuestLibraryLoader.h"
#include "rewards/SkinsDataLoader.h"

namespace game {

Catalogues Catalogues::Load(const std::filesystem::path& dataDir) {
  return Load([&](const std::string& file) {
    // Errors name the file as "data/<name>" wherever the directory is.
    const std::string name = file.substr(file.find('/') + 1);
    // For "data/levels/bar.json" the name is "levels/bar.json", looked up under `dataDir`. A name
    // without a slash would be used whole, since npos + 1 wraps to 0.
    return engine::DataDocument::FromFile(dataDir / name, file);
  });
}

Catalogues Catalogues::Load(const DocumentOpener& open) {
  const auto spritesFile = open("data/sprites.json");
  const auto textsFile = open("data/translations.json");
  const auto ingredientsFile = open("data/ingredients.json");
  const auto fishFile = open("data/fish.json");
  const auto dishesFile = open("data/dishes.json");
  const auto equipmentFile = open("data/equipment.json");
  const auto customersFile = open("data/customers.json");
  const auto barFile = open("data/levels/bar.json");
  const auto hatsFile = open("data/hats.json");
  const auto questsFile = open("data/quests.json");
  const auto diveLevelFile = open("data/levels/dive.json");
  const auto soundsFile = open("data/sounds.json");

  const engine::NameSet sprites = engine::LoadSpriteNames(*spritesFile);
  const engine::NameSet texts = engine::LoadTranslationKeys(*textsFile);
  const engine::DataTables tables{sprites, texts};

  Catalogues catalogues;
  // Plain ingredients and fish share one index, so a dish or a quest can refer to either by id
  // without knowing which kind it is.
  engine::IdIndex<Ingredient> ingredientIds("ingredient");
  auto plain = LoadIngredients(ingredientsFile->Root(), tables, ingredientIds);
  auto fish = LoadFish(fishFile->Root(), tables, ingredientIds);
  engine::IdIndex<Dish> dishIds("dish");
  auto dishes = LoadDishes(dishesFile->Root(), tables, ingredientIds, dishIds);

  catalogues._diveLevel = LoadDiveLevel(diveLevelFile->Root(), tables);
  // Borrowed pointers for the depth check only. The fish stay owned by `fish` until they are moved
  // into the ingredient list below.
  std::vector<const Fish*> fishList;
  for (const auto& entry : fish) fishList.push_back(entry.get());
  CheckFishDepths(catalogues._diveLevel, diveLevelFile->Root(), fishList);

  // Counted now because `dishes` is handed over whole a few lines down and could no longer report
  // its size to the log.
  const std::size_t fishCount = fish.size();
  const std::size_t plainCount = plain.size();
  const std::size_t dishCount = dishes.size();
  // Catalogue order: the fish first, then the plain ingredients.
  std::vector<std::unique_ptr<Ingredient>> ingredients;
  for (auto& item : fish) ingredients.push_back(std::move(item));
  for (auto& item : plain) ingredients.push_back(std::move(item));
  catalogues._ingredientsPreset = IngredientsPreset(std::move(ingredients), std::move(dishes));

  catalogues._equipment = LoadEquipmentCatalogue(equipmentFile->Root(), tables);
  catalogues._customerSpawnerPreset = LoadCustomerSpawnerPreset(customersFile->Root());
  catalogues._barLayout = LoadBarLayout(barFile->Root(), tables);
  catalogues._skinsData = LoadSkinsData(hatsFile->Root(), tables);
  // Has to follow the equipment and the hats, which are passed in for quests to refer to.
  catalogues._questLibrary = LoadQuestLibrary(questsFile->Root(), tables,
                                              {ingredientIds, dishIds, catalogues._equipment, catalogues._skinsData});
  catalogues._sounds = engine::LoadSoundBank(soundsFile->Root());

  // Must come after the last loader, or entries still waiting to be read would count as unread.
  for (const auto* file : {&spritesFile, &textsFile, &ingredientsFile, &fishFile, &dishesFile, &equipmentFile,
                           &customersFile, &barFile, &hatsFile, &questsFile, &diveLevelFile, &soundsFile}) {
    (*file)->CheckAllRead();
  }
  engine::Log::Info(
      "Catalogues loaded: {} fish, {} ingredients, {} dishes, {} hats, {} quest lists, {} sprites, {} texts, {} sounds",
      fishCount, plainCount, dishCount, catalogues._skinsData.Count(), catalogues._questLibrary.Lists().size(),
      sprites.Size(), texts.Size(), catalogues._sounds.Designs().size());
  return catalogues;
}

}  // namespace game
