/*
 * Loads test scenes through the scene manager and runtime, and keeps preferences in memory.
 */
#include "support/SceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <utility>

namespace test {

// _engine is built first, so the in-memory store is chosen after the new Runtime has reset
// process-wide state.
SceneFixture::SceneFixture(engine::RuntimeSettings settings) : _engine(settings) { engine::PlayerPrefs::UseInMemory(); }

engine::Scene& SceneFixture::LoadScene(engine::SceneBuilder build, std::string name, int buildIndex) {
  engine::SceneManager::Register(buildIndex, std::move(name), std::move(build));
  runtime().LoadSceneNow(buildIndex);
  return runtime().ActiveScene();
}

engine::Transform& SceneFixture::Canvas() {
  // An object already named Canvas is reused, so repeated calls share one root.
  if (engine::GameObject* existing = Find("Canvas")) return existing->transform();
  engine::GameObject& canvas = engine::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::Canvas>();
  engine::UISystem::Refresh();
  return canvas.transform();
}

}  // namespace test
