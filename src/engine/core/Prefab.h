#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace engine {

/// A template for objects: a factory that builds a fresh object with its settings
/// (as a root). `T` names the component callers want back from Instantiate.
template <class T = GameObject>
class Prefab {
 public:
  using Factory = std::function<GameObject&()>;
  Prefab() = default;
  explicit Prefab(Factory factory) : _factory(std::move(factory)) {}
  explicit operator bool() const { return static_cast<bool>(_factory); }
  /// Runs the factory; use Instantiate, which also wakes the result.
  GameObject& Build() const {
    if (!_factory) throw std::logic_error("instantiating an empty prefab");
    return _factory();
  }

 private:
  Factory _factory;
};

namespace detail {
/// Holds lifecycle calls back while a scene or prefab is built.
void BeginBuild();
/// Ends the build; at the outermost end every object built active gets Awake/OnEnable.
void EndBuild();
GameObject& InstantiateObject(const std::function<GameObject&()>& build, const Vector3* position,
                              const Quaternion* rotation, Transform* parent);
}  // namespace detail

namespace detail {
template <class T>
T& ResultOf(GameObject& object) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return object;
  } else {
    T* component = object.GetComponent<T>();
    if (!component) throw std::logic_error("prefab built no component of the requested type");
    return *component;
  }
}
}  // namespace detail

/// Builds the prefab under `parent` (or as a root), places it at the world `position`
/// and `rotation`, then runs Awake and OnEnable if it is active.
template <class T>
T& Instantiate(const Prefab<T>& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
  return detail::ResultOf<T>(
      detail::InstantiateObject([&]() -> GameObject& { return prefab.Build(); }, &position, &rotation, parent));
}

/// Builds the prefab under `parent` keeping the pose the factory gave it.
template <class T>
T& Instantiate(const Prefab<T>& prefab, Transform* parent = nullptr) {
  return detail::ResultOf<T>(
      detail::InstantiateObject([&]() -> GameObject& { return prefab.Build(); }, nullptr, nullptr, parent));
}

}  // namespace engine
