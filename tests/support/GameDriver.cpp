/*
 * Runs the game inside the test process, one start after another on the same save folder. Start()
 * builds the runtime, log capture, clock, screen, game and a player whose frames step the runtime;
 * the run, tap and drag calls go through that player, so they need a started game. Stop() flushes
 * and takes the run down, and WriteSaves() opens the folder itself between runs.
 */
#include "support/GameDriver.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/media/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SaveDirectory.h"
#include "engine/prefs/SaveLock.h"
#include "engine/ui/Text.h"
#include "ui/LabelLocalization.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace test {
namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;

// Makes a name and creates nothing on disk. The process id separates parallel test processes, and
// the counter separates drivers of one process even if the clock gives both the same stamp.
std::filesystem::path FreshSaveDir() {
  static std::atomic<int> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("reefbar-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
                               std::to_string(counter++));
  return dir;
}

// Goes depth first, a parent's labels before its children's. An inactive object ends its branch,
// so nothing below it is collected.
void CollectLabels(const engine::GameObject& object, std::vector<const engine::Text*>& out) {
  if (!object.activeInHierarchy()) return;
  for (const engine::Text* text : object.GetComponents<engine::Text>()) out.push_back(text);
  for (const auto& child : object.children())
    if (child->IsAlive()) CollectLabels(*child, out);
}

}  // namespace

GameDriver::GameDriver(std::uint64_t seed)
    : _saveDir(FreshSaveDir()), _seed(seed), _wallClock(2026, 6, 15, 9, 0, 0) {}

GameDriver::~GameDriver() {
  Stop();
  engine::Log::Reset();
  std::error_code ignored;
  // The error_code form reports a failure instead of throwing, as an exception leaving a
  // destructor would end the program.
  std::filesystem::remove_all(_saveDir, ignored);
}

void GameDriver::Start() {
  Stop();
  _runtime = std::make_unique<engine::Runtime>(engine::RuntimeSettings{_seed});
  engine::Log::SetStandardError(false);
  // A new capture per start, so Log() holds the lines of the current run alone.
  _log = std::make_shared<engine::LogCapture>();
  engine::Log::AddSink(_log);
  SetWallClock(_wallClock);
  engine::Screen::SetResolution(kScreenWidth, kScreenHeight);
  game::GameBootOptions options;
  options.saveDir = _saveDir;
  options.dataDir = _dataDir;
  _game = std::make_unique<game::GameBoot>(std::move(options));
  _player = std::make_unique<game::InputPlayback>([this] { _runtime->Step(kFrameSeconds); }, kFrameSeconds);
  _game->Start(*_runtime);
}

void GameDriver::Stop() {
  if (!_runtime) return;
  // Quitting writes what the last frames saved.
  _runtime->FlushNow();
  // The player goes first because its callback steps the runtime, and the game goes last, so it
  // outlives the runtime it was started on.
  _player.reset();
  _runtime.reset();
  _game.reset();
  // Closes the save folder (and its lock), as the ended process would.
  engine::PlayerPrefs::UseInMemory();
}

void GameDriver::WriteSaves(const std::function<void()>& writes) {
  Stop();
  engine::Runtime runtime;
  engine::Log::SetStandardError(false);
  engine::SaveDirectory::Create(_saveDir);
  const engine::SaveLock lock(_saveDir);
  engine::PlayerPrefs::Open(lock);
  writes();
  const bool saved = engine::PlayerPrefs::Save();
  // Leaves the folder's store while the lock is still held, and before the throw below, so a
  // failed save does not keep it open.
  engine::PlayerPrefs::UseInMemory();
  if (!saved) throw std::runtime_error("the test's saves could not be written");
}

void GameDriver::StartAgreed() {
  WriteSaves([] { engine::PlayerPrefs::SetInt("PrivacyPolicyAgreed", 1); });
  Start();
}

void GameDriver::SetWallClock(engine::DateTime utcNow) {
  _wallClock = utcNow;
  engine::Time::SetClock([utcNow] { return utcNow; });
}

void GameDriver::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) _player->Frame();
}

void GameDriver::RunSeconds(double seconds) { _player->Wait(seconds); }

// Tests before each frame and once more after the last, so a condition that already holds costs no
// frame. With maxSeconds 0.04, frames start at 0, 1/60 and 2/60 s: three frames, up to four tests.
bool GameDriver::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  for (double elapsed = 0.0; elapsed < maxSeconds; elapsed += kFrameSeconds) {
    if (done()) return true;
    _player->Frame();
  }
  return done();
}

bool GameDriver::WaitForScene(int index, double maxSeconds) {
  return RunUntil([index] { return engine::SceneManager::activeSceneIndex() == index; }, maxSeconds);
}

int GameDriver::SceneIndex() const { return engine::SceneManager::activeSceneIndex(); }

std::string GameDriver::T(const std::string& key) { return game::LabelLocalization::Translate(key); }

bool GameDriver::Shows(std::string_view text) const {
  std::vector<const engine::Text*> labels;
  for (engine::Scene* scene : _runtime->LoadedScenes())
    for (engine::GameObject* root : scene->GetRootGameObjects()) CollectLabels(*root, labels);
  // The walk checked the objects; this adds the label's own enabled state. The whole text must
  // match, not a part.
  for (const engine::Text* label : labels)
    if (label->isActiveAndEnabled() && label->text() == text) return true;
  return false;
}

void GameDriver::Tap(std::string_view text) {
  engine::GameObject* element = game::InputPlayback::FindByText(text);
  if (!element) throw std::runtime_error("no visible, interactable element shows \"" + std::string(text) + "\"");
  _player->TapObject(*element);
}

void GameDriver::TapPath(std::string_view path) {
  engine::GameObject* element = Find(path);
  if (!element) throw std::runtime_error("no object at \"" + std::string(path) + "\"");
  _player->TapObject(*element);
}

void GameDriver::Hold(std::string_view text, double seconds) {
  engine::GameObject* element = game::InputPlayback::FindByText(text);
  if (!element) throw std::runtime_error("no visible, interactable element shows \"" + std::string(text) + "\"");
  _player->Hold(*element, seconds);
}

void GameDriver::Drag(engine::Vector2 from, engine::Vector2 to, double seconds) {
  _player->Drag(game::InputPlayback::LayoutToScreen(from), game::InputPlayback::LayoutToScreen(to), seconds);
}

void GameDriver::PressKey(engine::Key key) { _player->KeyPress(key); }

engine::GameObject* GameDriver::Find(std::string_view path) const { return game::InputPlayback::FindByPath(path); }

std::string GameDriver::TextAt(std::string_view path) const {
  engine::GameObject* object = Find(path);
  // A missing object and an object without a label end in the same error.
  const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
  if (!text) throw std::runtime_error("no label at \"" + std::string(path) + "\"");
  return text->text();
}

}  // namespace test
