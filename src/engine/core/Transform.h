#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Position, rotation and scale of a game object, relative to its parent. Every
/// GameObject has exactly one, as its first component; the hierarchy (parent,
/// children, sibling order) is reached through it. World values are cached and
/// recomputed when the object or an ancestor moved.
class Transform : public Component {
 public:
  Transform() = default;

  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 value);
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion value);
  Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 value);

  Vector3 position() const;
  void SetPosition(Vector3 value);
  Quaternion rotation() const;
  void SetRotation(Quaternion value);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  /// World scale as the product of the scales up the hierarchy (no skew).
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  Vector3 up() const { return rotation() * Vector3::up; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 forward() const { return rotation() * Vector3::forward; }
  /// Turns the object so that its up axis points along `direction`.
  void SetUp(Vector3 direction);
  /// Turns the object so that its right axis points along `direction`.
  void SetRight(Vector3 direction);

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) { LookAt(target.position(), worldUp); }
  /// Moves by `translation`, in world space or along the object's own axes.
  void Translate(Vector3 translation, bool worldSpace = false);
  /// Rotates by Euler angles in degrees, about the object's own axes or the world's.
  void Rotate(Vector3 eulerDegrees, bool worldSpace = false);

  /// The parent, or nullptr for a root.
  Transform* parent() const { return _parent; }
  /// Re-parents (nullptr: to the scene root). With worldPositionStays the world pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const;
  /// The child at `index` in sibling order; throws std::out_of_range.
  Transform& GetChild(int index) const;
  /// A descendant by name or slash-separated path ("Panel/Button"), or nullptr.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Moves every child to the scene root, keeping their world poses.
  void DetachChildren();

  /// Set when this transform or an ancestor moves while its world pose was up to date
  /// (a descendant not read since an earlier move keeps its flag); the reader clears it.
  bool hasChanged = false;

  /// A stamp of the world pose (position, rotation and scale) as it is now.
  std::uint32_t PoseStamp() const {
    UpdateWorld();
    return _version;
  }
  /// Whether the world pose is surely the one `stamp` was taken of. False means it
  /// may have changed (it is then worth comparing the values).
  bool PoseUnchangedSince(std::uint32_t stamp) const { return !_worldDirty && _version == stamp; }

  ~Transform() override;

 protected:
  /// Called after this transform moved, or an ancestor moved while this one's world
  /// pose was up to date.
  virtual void OnTransformChanged() {}
  /// Called when the tree changed at this object: its parent, its place among its
  /// siblings, its active state or its life; and on the parent, whose children changed.
  virtual void OnHierarchyChanged() {}

 private:
  friend class GameObject;
  friend class Runtime;
  friend GameObject& CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
  /// Runs OnHierarchyChanged here and on the parent.
  void NotifyHierarchyChanged();
  static std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& object);
  void Invalidate();
  void UpdateWorld() const;
  /// Keeps `_parent` and the parent's `_children` in step with the object tree.
  void LinkTo(Transform* parent);

  // Read by every move and every check of a stamp, so kept together at the front.
  mutable bool _worldDirty = true;
  // Bumped whenever a move reaches this transform, so an unchanged value while the
  // world pose is up to date means no move reached it since (a dirty transform has
  // only dirty descendants, so a move stops only above transforms already bumped).
  std::uint32_t _version = 0;
  // The object tree's links, mirrored here so that moving a transform and reading a
  // world pose never leave the transforms (one cache line each instead of a hop
  // through every game object). `_children` is unordered; sibling order lives in the
  // game objects.
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;

  Vector3 _localPosition = Vector3::zero;
  Quaternion _localRotation = Quaternion::identity;
  Vector3 _localScale = Vector3::one;

  mutable Vector3 _worldPosition;
  mutable Quaternion _worldRotation;
  mutable Vector3 _worldScale;
};

}  // namespace engine
