#pragma once

#include "app/AppSettings.h"
#include "engine/prefs/SaveLock.h"
#include "scenes/Catalogues.h"
#include "scenes/GameBoot.h"
#include "scenes/InputPlayback.h"
#include "scenes/InputScript.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

/// The game program: boots a Runtime with the designer data and the first scene, then
/// runs it in the window or headless, as the settings say.
class App {
 public:
  App(AppSettings settings, std::filesystem::path executable);
  /// The exit code of an input script with a step that could not be done.
  static constexpr int kScriptFailed = 3;

  /// Runs to the end; returns the process exit code.
  int Run();

 private:
  /// False when the game cannot start (the message is printed).
  bool Boot(engine::Runtime& runtime);
  int RunWindow();
  int RunHeadless();
  /// A screen's Quit button, a closed window's or a SIGINT / SIGTERM.
  static bool QuitRequested();
  /// Ends the run: writes what is still to save; returns the exit code.
  int Quit(engine::Runtime& runtime);
  /// Plays the input script through `player`; 0, or kScriptFailed with the line printed.
  int RunScript(game::InputPlayback& player, const game::InputScript::ShotWriter& shot);

  AppSettings _settings;
  std::filesystem::path _executable;
  std::filesystem::path _dataDir;
  std::vector<std::string> _spriteNames;
  /// The designer data of the screens scene; outlives the Runtime that shows it.
  std::unique_ptr<game::Catalogues> _catalogues;
  /// The game itself (the default); outlives the Runtime that plays it.
  std::unique_ptr<game::GameBoot> _game;
  /// The save folder's lock in the developer scenes (the game's boot holds its own),
  /// held for the whole run.
  engine::SaveLock _saveLock;
  std::optional<game::InputScript> _script;
  /// The script ended with `quit`.
  bool _scriptQuit = false;
};

}  // namespace app
