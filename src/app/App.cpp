/*
 * Runs the program in a window or headless and turns the outcome into an exit code. Run opens the
 * log, installs the quit signals and parses any input script, then picks the mode, going headless
 * when no display can be had. Either mode creates its own Runtime, sets the screen size, and has
 * Boot start the game or a developer scene before stepping frames. A script drives those frames
 * through a playback object that calls back into the mode's own step. Runs that reach their normal
 * end leave through Quit, which flushes the saves before judging success.
 */
#include "app/App.h"

#include "app/DataDirectory.h"
#include "app/GalleryScene.h"
#include "app/MixerSpeakers.h"
#include "app/QuitSignals.h"
#include "app/ScreensGallery.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/DataError.h"
#include "engine/media/QualitySettings.h"
#include "engine/media/Screen.h"
#include "engine/media/SpriteTable.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDirectory.h"
#include "engine/prefs/SaveStatus.h"
#include "engine/render/InputTranslator.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlSystem.h"
#include "engine/render/Window.h"
#include "engine/services/Application.h"
#include "ui/InstallLocalization.h"
#include "ui/SettingsScreenPrefab.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <exception>
#include <optional>

namespace app {
namespace {

constexpr int kDefaultHeadlessFps = 60;

/// The player closed the window during a replay: the run ends there, as closing does.
struct ReplayClosed {};
constexpr double kDefaultHeadlessSeconds = 3.0;
constexpr const char* kFallbackScreenshot = "reefbar.png";

}  // namespace

App::App(AppSettings settings, std::filesystem::path executable)
    : _settings(std::move(settings)), _executable(std::move(executable)) {
  // Reads the members, not the parameters, which the initialiser list has already moved from.
  _dataDir = _settings.dataDir.empty() ? FindDataDirectory(_executable, REEFBAR_SOURCE_DATA_DIR)
                                       : std::filesystem::path(_settings.dataDir);
}

bool App::Boot(engine::Runtime& runtime) {
  if (_settings.fps) engine::QualitySettings::SetTargetFrameRate(*_settings.fps);
  if (!_settings.gallery && !_settings.screens) {
    game::GameBootOptions options;
    if (!_settings.saveDir.empty()) options.saveDir = std::filesystem::path(_settings.saveDir);
    options.dataDir = _dataDir;
    options.writeUnknownPhrases = _settings.writeUnknownPhrases;
    _game = std::make_unique<game::GameBoot>(std::move(options));
    // A boot problem still returns true so that the frames run and can show it; Quit later turns
    // it into exit code 1.
    _game->Start(runtime);
    // The loading scene shows the problem; the run still ends with a failure.
    if (_game->setup().bootProblem) std::fprintf(stderr, "%s\n", _game->setup().bootProblem->c_str());
    return true;
  }
  // The developer scenes never touch the player's saves, but hold the save folder like
  // the game, so no copy of the game writes the saves meanwhile.
  engine::PlayerPrefs::UseInMemory();
  try {
    const auto saveDir = _settings.saveDir.empty() ? std::nullopt
                                                   : std::optional<std::filesystem::path>(_settings.saveDir);
    const std::filesystem::path directory = engine::SaveDirectory::Resolve(saveDir);
    engine::SaveDirectory::Create(directory);
    _saveLock = engine::SaveLock(directory);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return false;
  }
  try {
    game::InstallLocalization(_dataDir, _settings.writeUnknownPhrases);
    // Every catalogue is checked in every mode, whatever the scene shows.
    _catalogues = std::make_unique<game::Catalogues>(game::Catalogues::Load(_dataDir));
  } catch (const engine::DataError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return false;
  }
  game::InstallFPSCounter();
  const std::filesystem::path sprites = _dataDir / "sprites.json";
  // Unlike a bad catalogue, a missing sprite table does not stop the boot. If either call throws,
  // _spriteNames is not assigned, so the gallery is built from an empty list.
  try {
    engine::SpriteTable::SetCurrent(engine::SpriteTable::Load(sprites));
    _spriteNames = ReadSpriteNames(sprites);
  } catch (const std::exception& error) {
    engine::Log::Error("No sprite table ({}): sprites draw nothing. Pass --data-dir.", error.what());
  }
  if (_settings.screens) {
    // The scene builder keeps a plain pointer, so _catalogues must not be reset or replaced while
    // the Runtime lives.
    const game::Catalogues* catalogues = _catalogues.get();
    engine::SceneManager::Register(0, "Screens", [catalogues](engine::Scene&) { BuildScreensGallery(*catalogues); });
    runtime.LoadSceneNow(0);
    return true;
  }
  // Captured by value, so the registered builder owns its list and does not depend on this
  // function's locals.
  const std::vector<std::string> names = _spriteNames;
  engine::SceneManager::Register(0, "Gallery", [names](engine::Scene&) { BuildGalleryScene(names); });
  runtime.LoadSceneNow(0);
  return true;
}

int App::RunHeadless() {
  engine::Runtime runtime(engine::RuntimeSettings{_settings.seed});
  // Comes before Boot, which loads the first scene, so that what the scene builds can already read
  // the final size.
  engine::Screen::SetResolution(_settings.windowWidth, _settings.windowHeight);
  if (!Boot(runtime)) return 1;
  const int fps = _settings.fps.value_or(kDefaultHeadlessFps);
  const double dt = 1.0 / fps;
  const bool wantsShot = !_settings.screenshot.empty();
  // An explicit --seconds wins, then the screenshot's time, then the default. The next line only
  // ever lengthens the run: --seconds 2 with --at 5 ends at 5 s.
  double endSeconds = _settings.seconds.value_or(wantsShot ? _settings.screenshotAt : kDefaultHeadlessSeconds);
  if (wantsShot) endSeconds = std::max(endSeconds, _settings.screenshotAt);
  // -1 means no frame limit, which makes done() go by seconds instead.
  const int endFrames = _settings.frames.value_or(-1);

  std::unique_ptr<engine::SdlSystem> sdl;
  std::unique_ptr<engine::OffscreenTarget> target;
  std::unique_ptr<engine::Renderer> renderer;
  // SDL is started only when an image may be needed; otherwise all three stay null, so any use of
  // them must stay behind wantsShot or _script. They are declared in order of dependence, so the
  // renderer is destroyed first and SDL last.
  if (wantsShot || _script) {
    sdl = std::make_unique<engine::SdlSystem>(engine::SdlSystem::Video::Offscreen);
    target = std::make_unique<engine::OffscreenTarget>(_settings.windowWidth, _settings.windowHeight);
    renderer = std::make_unique<engine::Renderer>(target->renderer());
  }
  bool shot = false;
  int frames = 0;
  double seconds = 0.0;
  // A frame limit, when given, replaces the time limit. The half frame of tolerance absorbs
  // rounding in the summed dt: at 60 fps a 3 s run stops after 180 frames, even if the sum falls a
  // hair short of 3.0.
  auto done = [&] { return endFrames >= 0 ? frames >= endFrames : seconds + dt * 0.5 >= endSeconds; };
  // The screenshot frame is the first whose end reaches --at (frame 0 for --at 0).
  auto takeShot = [&] {
    renderer->DrawFrame();
    if (!target->SavePng(_settings.screenshot)) return false;
    std::printf("Screenshot of the frame at %.2f s written to %s\n", seconds, _settings.screenshot.c_str());
    shot = true;
    return true;
  };
  if (_script) {
    game::InputPlayback player([&] { runtime.Step(dt); }, dt);
    const int code = RunScript(player, [&](const std::string& file) {
      renderer->DrawFrame();
      return target->SavePng(file);
    });
    // Runs before the code is chosen, so a failed script still gets its saves written; the
    // script's code then wins over Quit's.
    const int quit = Quit(runtime);
    return code != 0 ? code : quit;
  }
  if (wantsShot && _settings.screenshotAt <= 0.0 && !takeShot()) return 1;
  // A pending screenshot keeps the loop going past the limit: --frames 10 with --at 1 at 60 fps
  // runs 60 frames. A quit request ends it even without the shot.
  while ((!done() || (wantsShot && !shot)) && !QuitRequested()) {
    runtime.Step(dt);
    ++frames;
    seconds += dt;
    if (wantsShot && !shot && seconds + dt * 0.5 >= _settings.screenshotAt && !takeShot()) return 1;
  }
  engine::Log::Info("Ran {} frames ({:.2f} s) headless.", frames, seconds);
  return Quit(runtime);
}

// Returns -1 only when SDL's video cannot start, which tells Run to fall back to headless. Other
// failures give 0 or more, so they end the program instead.
int App::RunWindow() {
  std::unique_ptr<engine::SdlSystem> sdl;
  try {
    sdl = std::make_unique<engine::SdlSystem>(engine::SdlSystem::Video::Display);
  } catch (const std::exception& error) {
    std::printf("No display (%s).\n", error.what());
    return -1;
  }
  engine::Runtime runtime(engine::RuntimeSettings{_settings.seed});
  engine::WindowSettings windowSettings;
  windowSettings.width = _settings.windowWidth;
  windowSettings.height = _settings.windowHeight;
  engine::Window window(windowSettings);
  engine::Renderer renderer(window.renderer());
  engine::InputTranslator input;
  // The window size and the drawable size can differ on high-density displays, so the input side
  // gets both, while the screen works in drawable pixels. Must run again after each size change.
  auto fitScreen = [&] {
    const engine::PixelSize drawable = window.drawableSize();
    engine::Screen::SetResolution(drawable.width, drawable.height);
    input.SetSurface(window.windowSize(), drawable);
  };
  fitScreen();
  if (!Boot(runtime)) return 1;
  // Only the window makes sound; it follows the audio sources, which run the same without it.
  const std::unique_ptr<MixerSpeakers> speakers = MixerSpeakers::Open(engine::SoundBank::Current());
  // The speakers follow after the step, so they match the sources as this frame left them. Without
  // speakers the game just runs silent.
  const auto step = [&](double seconds) {
    runtime.Step(seconds);
    if (speakers) speakers->Follow();
  };

  bool running = true;
  const auto pollEvents = [&] {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                            event.window.event == SDL_WINDOWEVENT_RESIZED))
        fitScreen();
      input.Translate(event);
    }
  };
  if (_script) {
    // A replay runs at a steady 60 frames per second of game time, drawn as it goes.
    constexpr double kReplayFrame = 1.0 / 60.0;
    game::InputPlayback player(
        [&] {
          pollEvents();
          // Throwing is the way out of the playback from inside its step; RunScript catches it, so
          // this player must only be run through RunScript.
          if (!running) throw ReplayClosed();
          step(kReplayFrame);
          renderer.DrawFrame();
          window.Present();
          // 16.67 ms is cut to 16, and drawing and presenting add their own time. Game time stays
          // exact all the same, since step gets kReplayFrame and not the measured time.
          SDL_Delay(static_cast<Uint32>(kReplayFrame * 1000.0));
        },
        kReplayFrame);
    const int code = RunScript(player, [&](const std::string& file) {
      // Drawn again because the back buffer's content cannot be relied on after Present.
      renderer.DrawFrame();
      return engine::SaveRendererPng(window.renderer(), file);
    });
    // A script that ends without quitting falls through to the live loop, leaving the window to
    // the player.
    if (code != 0 || _scriptQuit || QuitRequested()) {
      const int quit = Quit(runtime);
      return code != 0 ? code : quit;
    }
  }

  const Uint64 frequency = SDL_GetPerformanceFrequency();
  // Read after the script, so the replay's duration counts neither in the first live step nor
  // towards --seconds.
  Uint64 previous = SDL_GetPerformanceCounter();
  Uint64 nextFrame = previous;
  double elapsed = 0.0;
  int frames = 0;
  const bool capture = !_settings.windowCapture.empty();
  while (running) {
    pollEvents();
    if (!running || QuitRequested()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double realSeconds = static_cast<double>(now - previous) / static_cast<double>(frequency);
    previous = now;
    // A long stall (a dragged window, a lost focus) is cut to the runtime's maximum frame time.
    step(realSeconds);
    // Adds the uncut real time, so --seconds and --at follow the wall clock here, even where the
    // runtime shortens a step.
    elapsed += realSeconds;
    ++frames;
    renderer.DrawFrame();
    // Saved before Present, while the frame just drawn is still in the back buffer.
    if (capture && elapsed >= _settings.screenshotAt) {
      // The capture is what the run was for.
      if (!engine::SaveRendererPng(window.renderer(), _settings.windowCapture)) return 1;
      std::printf("Window frame at %.2f s written to %s\n", elapsed, _settings.windowCapture.c_str());
      break;
    }
    window.Present();
    // Whichever limit is reached first ends the run, unlike headless, where --frames overrides
    // --seconds.
    if ((_settings.frames && frames >= *_settings.frames) || (_settings.seconds && elapsed >= *_settings.seconds)) break;

    // Presents wait for the display when vsync is on; a lower target still needs pacing.
    // --fps wins over the frame rate the player chose in the settings.
    int target = _settings.fps ? *_settings.fps : engine::QualitySettings::targetFrameRate();
    if (target == engine::QualitySettings::kPlatformFrameRate) target = window.refreshRate();
    if (!window.vsync() || target < window.refreshRate()) {
      const auto period = static_cast<Uint64>(static_cast<double>(frequency) / target);
      // Deadlines advance from the previous deadline, not from the wake-up, so sleep errors do not
      // add up. After a stall the deadline is pulled to one period behind now: at 60 fps a 500 ms
      // stall leaves about 17 ms to catch up, not a burst of 30 frames.
      nextFrame = std::max(nextFrame + period, SDL_GetPerformanceCounter() - period);
      const Uint64 current = SDL_GetPerformanceCounter();
      // The comparison keeps the unsigned subtraction from wrapping. Multiplying before dividing
      // keeps the milliseconds, which would otherwise be cut to whole seconds.
      if (nextFrame > current) SDL_Delay(static_cast<Uint32>((nextFrame - current) * 1000 / frequency));
    }
  }
  engine::Log::Info("Window closed after {} frames.", frames);
  return Quit(runtime);
}

bool App::QuitRequested() { return engine::Application::QuitRequested() || QuitSignals::Requested(); }

int App::Quit(engine::Runtime& runtime) {
  // What the last frames saved is written before the program ends, however it ends.
  runtime.FlushNow();
  // Asked after the flush, so that the answer includes this last write.
  const bool saved = !engine::SaveStatus::SavesFailing();
  if (!saved) std::fprintf(stderr, "Reef Bar could not write your progress at exit; it is kept in memory only.\n");
  const bool bootFailed = _game && _game->setup().bootProblem;
  return saved && !bootFailed ? 0 : 1;
}

int App::RunScript(game::InputPlayback& player, const game::InputScript::ShotWriter& shot) {
  try {
    // Run gives false when the script quits, hence the negation. A window closed during the replay
    // sets the same flag and is no failure, so it too returns 0.
    _scriptQuit = !_script->Run(player, shot);
  } catch (const game::InputScriptError& error) {
    std::fprintf(stderr, "%s: %s\n", _settings.inputScript.c_str(), error.what());
    return kScriptFailed;
  } catch (const ReplayClosed&) {
    _scriptQuit = true;
  }
  return 0;
}

int App::Run() {
  if (!_settings.logFile.empty() && !engine::Log::OpenFile(_settings.logFile)) {
    std::fprintf(stderr, "The log file %s cannot be opened.\n", _settings.logFile.c_str());
    return 1;
  }
  QuitSignals::Install();
  // Parsed before any Runtime exists, so a bad script fails without starting the game. An
  // unreadable file, a parse error and a failed step share one exit code.
  if (!_settings.inputScript.empty()) {
    std::ifstream file(_settings.inputScript);
    if (!file) {
      std::fprintf(stderr, "%s: the input script cannot be read\n", _settings.inputScript.c_str());
      return kScriptFailed;
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
      _script = game::InputScript::Parse(text.str());
    } catch (const game::InputScriptError& error) {
      std::fprintf(stderr, "%s: %s\n", _settings.inputScript.c_str(), error.what());
      return kScriptFailed;
    }
  }
  if (_settings.headless) return RunHeadless();
  // With no display named, or with RunWindow returning -1, control reaches the headless fallback
  // below.
  if (engine::SdlSystem::DisplayNamed()) {
    const int code = RunWindow();
    if (code >= 0) return code;
  }
  const std::filesystem::path shot = std::filesystem::current_path() / kFallbackScreenshot;
  std::printf(
      "Reef Bar needs a display for its window (set DISPLAY, or run under Xvfb).\n"
      "Without one it runs headless, e.g.:\n"
      "  reefbar --headless --screenshot reefbar.png --at 1\n"
      "Writing a screenshot of the game to %s now.\n",
      shot.string().c_str());
  _settings.headless = true;
  if (_settings.screenshot.empty()) _settings.screenshot = shot.string();
  // Moves a shot at time 0 to 1 s, so the game has run 60 frames at the default rate before it is
  // taken; a later --at is kept.
  if (_settings.screenshotAt <= 0.0) _settings.screenshotAt = 1.0;
  return RunHeadless();
}

}  // namespace app
