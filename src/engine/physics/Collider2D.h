#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class GameObject;
class Rigidbody2D;

/// Base of the 2D colliders. A collider belongs to the nearest Rigidbody2D up the
/// hierarchy (its own object first); with none it is static where its transform is.
/// Its shape is placed relative to that body from its transform (scale included).
/// Changes of size, offset, trigger flag, enabled state, layer or parent take effect
/// at once or before the next step. Contact callbacks go to the behaviours of the
/// collider's object and of its body's object. A collider disabled, deactivated or
/// destroyed while touching sends the exits at once (inside a contact callback: in
/// the same dispatch, after the callbacks already queued); the other side always
/// hears its exit.
class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return _isTrigger; }
  /// Changing it while touching ends the contact (exit) and starts one of the new
  /// kind on the next step.
  void SetIsTrigger(bool value);
  /// Centre of the shape in the collider's own space (before scale).
  Vector2 offset() const { return _offset; }
  void SetOffset(Vector2 value);
  /// Mass per unit area, used when the body has useAutoMass.
  float density() const { return _density; }
  void SetDensity(float value);
  float friction() const { return _friction; }
  void SetFriction(float value);
  /// Restitution 0..1.
  float bounciness() const { return _bounciness; }
  void SetBounciness(float value);

  /// The body this collider moves with, or nullptr when it is static.
  Rigidbody2D* attachedRigidbody() const { return _attached; }
  /// World bounding box; empty at the transform's position while out of the world.
  Rect bounds() const;
  /// Whether the world point lies inside the collider (false while out of the world).
  bool OverlapPoint(Vector2 point) const;
  /// Whether the two colliders touched (or overlapped, for triggers) after the last step.
  bool IsTouching(const Collider2D& other) const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Collider2D() = default;
  /// Appends the collider's primitives in its own space, offset included and scaled
  /// by `scale` (its lossy scale).
  virtual void BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const = 0;
  /// Rebuilds the fixtures after a change of the shape; contacts that still hold
  /// carry on without exit and enter callbacks.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  bool InWorld() const { return isActiveAndEnabled() && IsAlive(); }
  void Attach();
  void Detach();
  void CreateFixtures();
  void DestroyFixtures();
  void RememberChain();
  bool ChainChanged() const;
  bool PoseChangedOnBody() const;

  bool _isTrigger = false;
  Vector2 _offset;
  float _density = 1.0f;
  float _friction = 0.4f;
  float _bounciness = 0.0f;

  Rigidbody2D* _attached = nullptr;  // the body detaches its colliders before it goes
  b2Body* _ownBody = nullptr;        // static body when no Rigidbody2D is attached
  std::vector<b2Fixture*> _fixtures;
  std::uint64_t _world = 0;  // generation of the world holding the fixtures
  std::uint32_t _id = 0;     // stable per world; orders contact pairs
  std::int32_t _slot = -1;   // index in the body's colliders, or in the world's statics
  int _layer = 0;            // the layer the fixtures were filtered with
  std::int32_t _pairCount = 0;  // contact pairs the world keeps for this collider
  std::vector<GameObject*> _chain;  // parents from this object up to the body's, to notice re-parenting
  // Pose of the collider when its fixtures were built, in world and relative to the body.
  bool _builtExact = false;  // shape built straight in the body's frame (own object, no tilt)
  Vector2 _builtScale;
  Vector2 _builtRelativePosition;
  Vector2 _builtRelativeRight;
  Vector3 _syncedPosition;  // static body: the transform pose last synced
  Quaternion _syncedRotation;
};

}  // namespace engine
