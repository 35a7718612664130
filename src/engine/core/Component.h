#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

class GameObject;
class Transform;

/// A piece of a game object. Owned by its GameObject; created only through
/// GameObject::AddComponent.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const { return *_transform; }
  const std::string& name() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* _gameObject = nullptr;
  Transform* _transform = nullptr;  // the object's, kept here to spare a hop on hot paths
};

}  // namespace engine
