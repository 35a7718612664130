#include "scenes/GameBoot.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataError.h"
#include "engine/media/SpriteTable.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDirectory.h"
#include "record/PlayerDataSaver.h"
#include "scenes/SceneRegistry.h"
#include "ui/InstallLocalization.h"
#include "shell/SceneIndexConsts.h"

#include <exception>
#include <string>

namespace game {

GameBoot::GameBoot(GameBootOptions options) : _options(std::move(options)) {}
GameBoot::~GameBoot() = default;

void GameBoot::Start(engine::Runtime& runtime) {
  _setup = {};
  try {
    const std::filesystem::path saveDir = engine::SaveDirectory::Resolve(_options.saveDir);
    engine::SaveDirectory::Create(saveDir);
    // Held until the boot object goes, after the Runtime: the whole run.
    _saveLock = engine::SaveLock(saveDir);
    engine::PlayerPrefs::Open(_saveLock);
    _setup.saveDirectory = saveDir;
  } catch (const std::exception& error) {
    // Nothing is moved or rewritten: the files stay as they are for the next try.
    engine::Log::Error("The saves could not be opened: {}", error.what());
    _setup.bootProblem = std::string("Your saved game could not be opened: ") + error.what() +
                         "\nNothing was changed. Close other copies of the game or free the folder, then start again.";
  }
  try {
    InstallLocalization(_options.dataDir, _options.writeUnknownPhrases);
  } catch (const engine::DataError& error) {
    engine::Log::Error("{}", error.what());
    if (!_setup.bootProblem)
      _setup.bootProblem = std::string("The game's data is broken, so it cannot start:\n") + error.what();
  }

  try {
    engine::SpriteTable::SetCurrent(engine::SpriteTable::Load(_options.dataDir / "sprites.json"));
  } catch (const std::exception& error) {
    engine::Log::Error("No sprite table ({}): sprites draw nothing.", error.what());
  }
  if (!_setup.bootProblem) {
    try {
      _catalogues = std::make_unique<Catalogues>(Catalogues::Load(_options.dataDir));
      _setup.catalogues = _catalogues.get();
      // The scenes take their clips, and the window its sounds, from the current bank.
      engine::SoundBank::SetCurrent(_catalogues->_sounds);
    } catch (const engine::DataError& error) {
      engine::Log::Error("{}", error.what());
      _setup.bootProblem = std::string("The game's data is broken, so it cannot start:\n") + error.what();
    }
  }
  // The one save point: what a frame saved is written at its end, before a scene load
  // builds the next scene, and at quit (Runtime::FlushNow).
  runtime.SetFrameFlush([] { PlayerDataSaver::Flush(); });
  SceneRegistry::Register(_setup);
  runtime.LoadSceneNow(SceneIndexConsts::LOADING);
}

}  // namespace game
