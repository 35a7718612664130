/*
 * Builds, parents and places a prefab's object inside one build bracket, so its Awake already sees
 * the final parent and pose.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Runtime.h"

namespace engine::detail {

void BeginBuild() { Runtime::Current().BeginBuild(); }
void EndBuild() { Runtime::Current().EndBuild(); }

GameObject& InstantiateObject(const std::function<GameObject&()>& build, const Vector3* position,
                              const Quaternion* rotation, Transform* parent) {
  Runtime& runtime = Runtime::Current();
  runtime.BeginBuild();
  GameObject* object = nullptr;
  try {
    object = &build();
    if (parent) object->transform().SetParent(parent, position != nullptr);
    // A position must come with a rotation, as both pointers are read.
    if (position) object->transform().SetPositionAndRotation(*position, *rotation);
  } catch (...) {
    // Without this the build depth would stay raised and objects built later would not wake.
    runtime.EndBuild();
    throw;
  }
  runtime.EndBuild();
  return *object;
}

}  // namespace engine::detail
