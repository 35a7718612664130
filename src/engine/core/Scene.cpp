/*
 * Lists a scene's live roots as non-owning pointers.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

// Defined here, where GameObject is complete, so that unique_ptr can delete the roots.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> result;
  for (const auto& root : _roots)
    if (root->IsAlive()) result.push_back(root.get());
  return result;
}

}  // namespace engine
