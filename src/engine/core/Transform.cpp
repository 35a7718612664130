/*
 * Keeps local poses in a tree and derives world poses from them on demand. Setters store a local
 * value and call Invalidate, which marks this transform and its descendants dirty; the world
 * getters go through UpdateWorld, which brings the parent up to date first and caches the result.
 * World-space setters convert into the parent's space and end in the local setters. Objects are
 * owned by the GameObject tree, so SetParent has to change that tree and the mirrored links
 * together before it invalidates and notifies.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// A zero axis gives 0 instead of infinity: (2, 0, 4) becomes (0.5, 0, 0.25). A flattened axis
// therefore maps back to 0, and the original coordinate on it cannot be recovered.
Vector3 SafeInverseScale(Vector3 s) {
  auto inv = [](float v) { return v == 0.0f ? 0.0f : 1.0f / v; };
  return {inv(s.x), inv(s.y), inv(s.z)};
}

}  // namespace

// Returns the live owning list, chosen by the object's current `_parent`, so a caller that
// re-parents must fetch it before changing that pointer.
std::vector<std::unique_ptr<GameObject>>& Transform::SiblingsOf(GameObject& object) {
  return object._parent ? object._parent->_children : object._scene->_roots;
}

// Without this the parent would keep a dangling pointer and follow it in its next Invalidate.
Transform::~Transform() { LinkTo(nullptr); }

void Transform::LinkTo(Transform* parent) {
  if (_parent == parent) return;
  if (_parent) {
    auto& siblings = _parent->_children;
    // Absent while the parent's object frees its children (it dropped the list).
    if (const auto it = std::find(siblings.begin(), siblings.end(), this); it != siblings.end()) {
      *it = siblings.back();
      // The last pointer has filled the gap, so removing a from [a, b, c] leaves [c, b] without
      // shifting the rest.
      siblings.pop_back();
    }
  }
  _parent = parent;
  if (parent) parent->_children.push_back(this);
}

// Invariant: a dirty transform has only dirty descendants, so the walk stops early.
void Transform::Invalidate() {
  hasChanged = true;
  ++_version;
  OnTransformChanged();
  // The version is already bumped at this point, so a stamp goes stale even when the transform was
  // dirty before the move.
  if (_worldDirty) return;
  _worldDirty = true;
  for (Transform* child : _children) child->Invalidate();
}

void Transform::UpdateWorld() const {
  if (!_worldDirty) return;
  if (const Transform* p = parent()) {
    const Quaternion parentRotation = p->rotation();
    const Vector3 parentScale = p->lossyScale();
    // With the parent at (10, 0, 0), unrotated and scaled by 2, a local position of (1, 0, 0)
    // lands at (12, 0, 0).
    _worldPosition = p->TransformPoint(_localPosition);
    _worldRotation = parentRotation * _localRotation;
    _worldScale = Vector3::Scale(parentScale, _localScale);
  } else {
    _worldPosition = _localPosition;
    _worldRotation = _localRotation;
    _worldScale = _localScale;
  }
  // The calls on the parent have cleaned every ancestor by now, so a clean transform never sits
  // below a dirty one.
  _worldDirty = false;
}

void Transform::SetLocalPosition(Vector3 value) {
  _localPosition = value;
  _worldDirty = false;  // force the walk: descendants may be clean
  Invalidate();
}

void Transform::SetLocalRotation(Quaternion value) {
  // Normalised so that repeated products, such as those of Rotate, do not drift away from unit
  // length.
  _localRotation = Quaternion::Normalize(value);
  _worldDirty = false;
  Invalidate();
}

void Transform::SetLocalScale(Vector3 value) {
  _localScale = value;
  _worldDirty = false;
  Invalidate();
}

Vector3 Transform::position() const {
  UpdateWorld();
  return _worldPosition;
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return _worldRotation;
}

Vector3 Transform::lossyScale() const {
  UpdateWorld();
  return _worldScale;
}

void Transform::SetPosition(Vector3 value) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(value) : value);
}

// World rotation is parent times local, so the parent's inverse must be multiplied from the left.
void Transform::SetRotation(Quaternion value) {
  const Transform* p = parent();
  SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * value : value);
}

// Counts as two moves: OnTransformChanged runs twice. The order is free, since both conversions
// depend only on the parent.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Starts from the world axis, not from the current rotation, so an earlier turn about `direction`
// is lost.
void Transform::SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::up, direction)); }
void Transform::SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::right, direction)); }

// Applies scale, rotation and offset, in that order, then repeats in each ancestor. It reads local
// values only, never the world cache, which lets UpdateWorld build on it.
Vector3 Transform::TransformPoint(Vector3 local) const {
  // Through the parent, not the summed scale: a child turned under a mirrored (or
  // unevenly scaled) parent is mirrored with it.
  if (const Transform* p = parent()) return p->TransformPoint(_localPosition + _localRotation * Vector3::Scale(_localScale, local));
  return _localPosition + _localRotation * Vector3::Scale(_localScale, local);
}

// Undoes TransformPoint from the outermost ancestor inwards. For a root at (1, 0, 0) with scale 2,
// (3, 0, 0) goes out to (7, 0, 0), and back as (7 - 1) * 0.5 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = parent() ? parent()->InverseTransformPoint(world) : world;
  return Vector3::Scale(SafeInverseScale(_localScale), Quaternion::Inverse(_localRotation) * (inParent - _localPosition));
}

// Leaves out the offsets, as a vector has no place, but keeps the scales, unlike
// TransformDirection.
Vector3 Transform::TransformVector(Vector3 local) const {
  const Vector3 inParent = _localRotation * Vector3::Scale(_localScale, local);
  return parent() ? parent()->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  const Vector3 inParent = parent() ? parent()->InverseTransformVector(world) : world;
  return Vector3::Scale(SafeInverseScale(_localScale), Quaternion::Inverse(_localRotation) * inParent);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  const Vector3 direction = worldPosition - position();
  // The length is squared, so this means closer than 1e-6 units, where no usable direction is
  // left; the rotation then stays as it is.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Translate(Vector3 translation, bool worldSpace) {
  // An own-axes translation is rotated but not scaled, so its length is in world units.
  SetPosition(position() + (worldSpace ? translation : TransformDirection(translation)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
  const Quaternion delta = Quaternion::Euler(eulerDegrees);
  // Multiplying from the left turns about the world's axes, from the right about the object's own.
  if (worldSpace)
    SetRotation(delta * rotation());
  else
    SetLocalRotation(_localRotation * delta);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = gameObject();
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  if (target == self._parent) return;
  // Starts at the target itself, so parenting to oneself is refused as well. Nothing has been
  // changed yet when this throws.
  for (GameObject* a = target; a; a = a->_parent)
    if (a == &self) throw std::logic_error("a transform cannot become its own descendant");

  // Read before relinking; afterwards the old world pose could no longer be derived from the
  // parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  GameObject* oldParent = self._parent;
  auto& from = SiblingsOf(self);
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &self; });
  // Ownership is taken out first, because erasing the entry while it still held the object would
  // destroy it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  if (target) {
    self._parent = target;
    target->_children.push_back(std::move(owned));
  } else {
    self._parent = nullptr;
    self._scene->_roots.push_back(std::move(owned));
  }
  LinkTo(newParent);
  // Each object stores its scene, so the whole subtree has to follow. Moving to the root keeps the
  // current scene.
  if (target && target->_scene != self._scene) {
    std::vector<GameObject*> stack{&self};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      o->_scene = target->_scene;
      for (const auto& child : o->_children) stack.push_back(child.get());
    }
  }

  if (worldPositionStays) {
    const Transform* p = parent();
    _localPosition = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
    _localRotation = p ? Quaternion::Inverse(p->rotation()) * worldRotation : worldRotation;
    // A world scale of 3 under a parent scale of 2 gives 1.5; an axis the parent flattens to 0
    // gets a local scale of 0.
    _localScale = p ? Vector3::Scale(SafeInverseScale(p->lossyScale()), worldScale) : worldScale;
  }
  _worldDirty = false;
  Invalidate();
  // NotifyHierarchyChanged reaches only this transform and its new parent, so the old one is told
  // separately, once links and pose are final.
  if (oldParent) oldParent->_transform->OnHierarchyChanged();
  NotifyHierarchyChanged();
  Runtime::Current().OnReparented(self);
}

void Transform::NotifyHierarchyChanged() {
  HierarchyVersion::Bump();
  OnHierarchyChanged();
  if (Transform* p = parent()) p->OnHierarchyChanged();
}

Transform& Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return *t;
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

// Indexes the same list childCount measures, which is not filtered by IsAlive as in Find.
Transform& Transform::GetChild(int index) const {
  const auto& children = gameObject().children();
  if (index < 0 || index >= static_cast<int>(children.size()))
    throw std::out_of_range("child index " + std::to_string(index) + " of '" + name() + "'");
  return children[static_cast<std::size_t>(index)]->transform();
}

// Each path step matches direct children only. "Panel/Button" splits into "Panel" and "Button"; if
// the first live "Panel" has no such child, the search goes on with the next sibling of that name.
Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : gameObject().children()) {
    if (!child->IsAlive() || child->name() != head) continue;
    if (slash == std::string_view::npos) return &child->transform();
    if (Transform* found = child->transform().Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// A transform counts as a child of itself, since the walk starts here.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  GameObject& self = gameObject();
  const auto& siblings = SiblingsOf(self);
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &self) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject& self = gameObject();
  auto& siblings = SiblingsOf(self);
  const int current = GetSiblingIndex();
  // Out-of-range indices are clamped: a negative one means first, one past the end means last.
  const int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (current == target) return;
  std::unique_ptr<GameObject> owned = std::move(siblings[static_cast<std::size_t>(current)]);
  siblings.erase(siblings.begin() + current);
  // `target` is the final place, counted after the removal: moving a to 2 in [a, b, c, d] leaves
  // [b, c, d], then gives [b, c, a, d].
  siblings.insert(siblings.begin() + target, std::move(owned));
  NotifyHierarchyChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingsOf(gameObject()).size()) - 1); }

// Each SetParent call removes the first child from the list, which ends the loop and appends the
// children to the roots in their order.
void Transform::DetachChildren() {
  while (childCount() > 0) GetChild(0).SetParent(nullptr, true);
}

}  // namespace engine
