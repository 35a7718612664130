/*
 * Builds scene objects, links them into the hierarchy and moves them between scenes. Every object
 * is owned by one unique_ptr, in its parent's child list or its scene's root list, so moving it
 * means moving that pointer. Changes of activity, added components and destruction are reported to
 * the current Runtime, which acts on them.
 */
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <stdexcept>

namespace engine {
namespace {

// Only ever compared for equality, so it needs no reset between Runtimes.
std::uint64_t gLayerChanges = 0;

}  // namespace

// The transform is linked by hand instead of through Attach, so the Runtime isn't told of it. It
// is its own transform, and as the first component it is the last one freed.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name)) {
  if (!transform) transform = std::make_unique<Transform>();
  _transform = transform.get();
  _transform->_gameObject = this;
  _transform->Component::_transform = _transform;
  _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children first, then components from the last added, so that a component never
  // outlives what it was added after. Dropping the transform's child list first
  // spares each child's transform searching it as it goes.
  _transform->_children.clear();
  _children.clear();
  while (!_components.empty()) _components.pop_back();
}

// Both back-pointers are set and the component is stored before the Runtime hears of it, since
// Awake may run during that call and use them.
void GameObject::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) throw std::logic_error("adding a component to a destroyed object");
  component->_gameObject = this;
  component->_transform = _transform;
  // Taken before the move, which leaves `component` null.
  Component& added = *component;
  _components.push_back(std::move(component));
  Runtime::Current().OnComponentAdded(added);
}

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> result;
  result.reserve(_components.size());
  for (const auto& c : _components)
    if (c->IsAlive()) result.push_back(c.get());
  return result;
}

void GameObject::SetLayer(int value) {
  // Setting the same layer again doesn't count as a change.
  if (value == _layer) return;
  _layer = value;
  ++gLayerChanges;
}

std::uint64_t GameObject::LayerChanges() { return gLayerChanges; }

void GameObject::SetActive(bool value) {
  if (_activeSelf == value) return;
  _activeSelf = value;
  _transform->NotifyHierarchyChanged();
  Runtime::Current().OnActiveChanged(*this);
}

void GameObject::DontDestroyOnLoad() {
  Runtime& runtime = Runtime::Current();
  Scene& kept = runtime.KeptAliveScene();
  if (_scene == &kept && !_parent) return;
  // Must come before the search below, which looks only among the scene's roots.
  if (_parent) _transform->SetParent(nullptr, true);
  auto& roots = _scene->_roots;
  for (auto it = roots.begin(); it != roots.end(); ++it) {
    if (it->get() != this) continue;
    // Moved out before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    roots.erase(it);
    kept._roots.push_back(std::move(self));
    break;
  }
  Scene* target = &kept;
  // Descendants keep their own scene pointers, so the whole subtree is updated, with a stack
  // instead of recursion.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->_scene = target;
    for (const auto& child : o->_children) stack.push_back(child.get());
  }
  HierarchyVersion::Bump();
}

GameObject& CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  Runtime& runtime = Runtime::Current();
  // The constructor is private, so make_unique can't reach it.
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
  GameObject& ref = *object;
  if (parent) {
    GameObject& parentObject = parent->gameObject();
    ref._parent = &parentObject;
    ref._scene = parentObject._scene;
    // A new object is active itself, so its state in the hierarchy is simply its parent's.
    ref._activeInHierarchy = parentObject._activeInHierarchy;
    // Under a parent destroyed this frame: built as usual, then destroyed with it.
    ref._destroyQueued = parentObject._destroyQueued;
    parentObject._children.push_back(std::move(object));
    ref._transform->LinkTo(parent);
  } else {
    Scene& scene = runtime.ActiveScene();
    ref._scene = &scene;
    scene._roots.push_back(std::move(object));
  }
  ref._transform->NotifyHierarchyChanged();
  return ref;
}

// Nothing is freed here; the Runtime queues the request.
void Destroy(GameObject& object, float delaySeconds) { Runtime::Current().QueueDestroy(object, delaySeconds); }
void Destroy(Component& component, float delaySeconds) { Runtime::Current().QueueDestroy(component, delaySeconds); }

}  // namespace engine
