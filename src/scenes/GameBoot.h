#pragma once

#include "scenes/Catalogues.h"
#include "engine/prefs/SaveLock.h"
#include "scenes/GameSetup.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class Runtime;
}

namespace game {

/// Where the game finds its saves and its designer data.
struct GameBootOptions {
  /// The save folder; unset: the default one (see engine::SaveDirectory).
  std::optional<std::filesystem::path> saveDir;
  std::filesystem::path dataDir;
  /// Log the texts shown without a translation when the game quits.
  bool writeUnknownPhrases = false;
};

/// Starts the game in a Runtime: opens the save folder, installs the languages, loads the
/// sprite table and the designer data, registers the four scenes and loads the loading scene. A save folder
/// that cannot be opened or broken designer data does not stop the program: the
/// loading scene then shows the problem on the error screen. Create it before the
/// Runtime and keep it until the Runtime is gone (the scenes read its catalogues).
class GameBoot {
 public:
  explicit GameBoot(GameBootOptions options);
  ~GameBoot();
  GameBoot(const GameBoot&) = delete;
  GameBoot& operator=(const GameBoot&) = delete;

  void Start(engine::Runtime& runtime);
  const GameSetup& setup() const { return _setup; }

 private:
  GameBootOptions _options;
  engine::SaveLock _saveLock;
  std::unique_ptr<Catalogues> _catalogues;
  GameSetup _setup;
};

}  // namespace game
