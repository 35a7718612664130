#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class Runtime;

/// A scene object: a name, a Transform, components and children. Owned by its parent,
/// or by its scene when it is a root. Create with CreateGameObject or Instantiate;
/// destroy with Destroy (deferred to the end of the frame).
class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::string tag;
  /// Physics layer 0..31.
  int layer() const { return _layer; }
  void SetLayer(int value);
  /// Rises with every change of any object's layer; the physics step compares it.
  static std::uint64_t LayerChanges();

  Transform& transform() const { return *_transform; }
  Scene* scene() const { return _scene; }

  /// Destroyed this frame, or placed under an object that was: it gets no more
  /// per-frame callbacks and is freed at the end of the frame.
  bool isBeingDestroyed() const { return _destroyQueued; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  /// Activating runs Awake (first time) and OnEnable on the behaviours now active;
  /// deactivating runs OnDisable and stops their coroutines.
  void SetActive(bool value);

  /// Adds a component built from `args`. On an active object outside a scene or
  /// prefab build, a behaviour's Awake and OnEnable run before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "a game object has exactly one transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    if constexpr (std::is_base_of_v<Behaviour, T>) ref.Behaviour::_frameCallbacks = Behaviour::FrameCallbacksOf<T>();
    Attach(std::move(component));
    return ref;
  }

  /// The first live component of type T (including derived types), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    GetComponents(result);
    return result;
  }
  /// The live components of type T into `out` (emptied first), reusing its storage.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& c : _components)
      if (auto* t = ComponentCast<T>(c.get()); t && c->IsAlive()) out.push_back(t);
  }
  /// Depth-first from this object; inactive objects only when includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
      if (child->IsAlive())
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> result;
    CollectInChildren<T>(result, includeInactive);
    return result;
  }
  /// This object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
      if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
  }

  /// Every live component, the Transform first.
  std::vector<Component*> Components() const;
  GameObject* parent() const { return _parent; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }

  /// Marks the object to survive scene loads (roots only; a child is moved to the root).
  void DontDestroyOnLoad();

 private:
  friend class Runtime;
  friend class Scene;
  friend class Transform;
  friend GameObject& CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

  GameObject(std::string name, std::unique_ptr<Transform> transform);
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : _children)
      if (child->IsAlive()) child->CollectInChildren<T>(out, includeInactive);
  }

  std::string _name;
  int _layer = 0;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _children;
  GameObject* _parent = nullptr;
  Scene* _scene = nullptr;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyQueued = false;  // dying: destroyed at the end of this frame
};

/// Creates an active object in `parent`'s scene under `parent`, or as a root of the
/// active scene. `transform` replaces the plain Transform (UI objects pass a RectTransform).
GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr,
                             std::unique_ptr<Transform> transform = nullptr);

/// Destroys the object (with its children and components) at the end of this frame,
/// or `delaySeconds` of game time from now. Refs to it read as gone at once.
void Destroy(GameObject& object, float delaySeconds = 0);
/// Removes one component at the end of this frame (not the Transform).
void Destroy(Component& component, float delaySeconds = 0);

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine
