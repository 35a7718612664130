#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <vector>

namespace engine {

/// Every live component of type T in the loaded scenes (active scene first), in
/// hierarchy order; components of inactive objects only when includeInactive.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> result;
  for (Scene* scene : Runtime::Current().LoadedScenes())
    for (GameObject* root : scene->GetRootGameObjects())
      for (T* found : root->GetComponentsInChildren<T>(includeInactive)) result.push_back(found);
  return result;
}

/// The first of FindObjectsOfType<T>, or nullptr.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
