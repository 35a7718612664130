/*
 * Keeps scene builders in the current Runtime's registry and turns load calls into requests.
 * LoadScene checks the index and records it, so the active scene is unchanged when the call
 * returns.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <stdexcept>
#include <string>

namespace engine {

StaticEvent<Scene&> SceneManager::sceneLoaded;
StaticEvent<Scene&, const std::string&> SceneManager::sceneLoadFailed;

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
  if (buildIndex < 0) throw std::out_of_range("scene build indices start at 0");
  auto& registry = Runtime::Current().SceneRegistry();
  // Indices may arrive in any order: registering 3 in an empty registry makes four entries, with 0
  // to 2 lacking a builder.
  if (registry.size() <= static_cast<std::size_t>(buildIndex)) registry.resize(static_cast<std::size_t>(buildIndex) + 1);
  registry[static_cast<std::size_t>(buildIndex)] = {std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
  Runtime& runtime = Runtime::Current();
  const auto& registry = runtime.SceneRegistry();
  // The empty-builder test catches such gaps.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(registry.size()) || !registry[static_cast<std::size_t>(buildIndex)].builder)
    throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  // A later request made before the load runs replaces this one.
  runtime.RequestSceneLoad(buildIndex);
}

Scene& SceneManager::GetActiveScene() { return Runtime::Current().ActiveScene(); }

int SceneManager::activeSceneIndex() { return Runtime::Current().ActiveSceneIndex(); }

}  // namespace engine
