#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "scenes/GameBoot.h"
#include "scenes/InputPlayback.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace test {

/// Plays the real game in-process and headless, as a player would: boots it from the
/// loading scene with its own temporary save folder (removed at the end), a fixed seed
/// and a settable wall clock; runs frames or game seconds; taps, holds and drags the
/// elements found by the text they show (in the current language) or by object path;
/// presses keys; reads state. Start() again is the next start of the game on the same
/// saves. Steps are 1/60 s frames.
class GameDriver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  explicit GameDriver(std::uint64_t seed = 1);
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  /// Starts the game (again, after a Stop or a previous Start): a fresh Runtime, the
  /// saves opened, the loading scene loaded. Runs no frame.
  void Start();
  /// Ends the running game, as quitting does.
  void Stop();
  /// Writes into the save folder's store with no game running (set-ups before Start).
  void WriteSaves(const std::function<void()>& writes);
  /// Starts and accepts the consent panel: a player who agreed in an earlier run.
  void StartAgreed();

  const std::filesystem::path& SaveDir() const { return _saveDir; }
  /// The designer data the next Start reads (the source tree's data/ by default).
  void UseDataDir(std::filesystem::path dataDir) { _dataDir = std::move(dataDir); }
  /// The wall clock (UTC) the game reads from now on; it does not move by itself.
  void SetWallClock(engine::DateTime utcNow);

  void RunFrames(int frames);
  /// Runs frames until `seconds` of game time have passed.
  void RunSeconds(double seconds);
  /// Runs frames until `done` holds, at most `maxSeconds` of real frame time; true if it held.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30.0);
  /// Runs until scene `index` is the active one; true if it became so.
  bool WaitForScene(int index, double maxSeconds = 30.0);
  int SceneIndex() const;

  /// The text of `key` in the current language (what the screen shows for it).
  static std::string T(const std::string& key);
  /// Some active label shows exactly `text` (tappable or not).
  bool Shows(std::string_view text) const;
  /// Taps the top-most visible, interactable element showing `text`; throws
  /// std::runtime_error naming the text when there is none.
  void Tap(std::string_view text);
  /// Taps the object at `path` ("Canvas/DiveButton"); throws when there is none.
  void TapPath(std::string_view path);
  void Hold(std::string_view text, double seconds);
  /// Drags between two points of the 540x960 window layout.
  void Drag(engine::Vector2 from, engine::Vector2 to, double seconds);
  void PressKey(engine::Key key);
  /// The text of the label at `path`; throws when there is none.
  std::string TextAt(std::string_view path) const;
  /// The object at `path`, or null.
  engine::GameObject* Find(std::string_view path) const;

  engine::LogCapture& Log() { return *_log; }
  /// The running game's catalogues and services; only after Start().
  const game::GameSetup& Setup() const { return _game->setup(); }
  game::InputPlayback& Player() { return *_player; }
  engine::Runtime& Runtime() { return *_runtime; }

 private:
  std::filesystem::path _saveDir;
  std::filesystem::path _dataDir = REEFBAR_DATA_DIR;
  std::uint64_t _seed;
  engine::DateTime _wallClock;
  std::shared_ptr<engine::LogCapture> _log;
  std::unique_ptr<game::GameBoot> _game;
  std::unique_ptr<engine::Runtime> _runtime;
  std::unique_ptr<game::InputPlayback> _player;
};

}  // namespace test
