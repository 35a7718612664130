#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D { Force, Impulse };

/// Axes a body may not move or turn along; combine with | and test with HasConstraint.
enum class RigidbodyConstraints2D : std::uint8_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) == static_cast<std::uint8_t>(flag);
}

/// A 2D physics body. Colliders on this object and on descendants without a closer
/// Rigidbody2D move with it. The body and the transform stay in sync both ways:
/// placing the transform teleports the body before the next step, and after each
/// step the transform takes the body's pose (world pose written, local pose derived).
/// An unsimulated (or disabled, or inactive) body is out of the world: no contacts,
/// no motion; its transform follows its parent, and it restarts from there.
/// Kinematic bodies ignore forces and gravity, push dynamic bodies, pass through
/// static and kinematic solids, and still meet triggers of any kind (a player held
/// still inside a crate's trigger stays inside it).
/// Settings may be set before Awake; they are applied when the body is made.
class Rigidbody2D final : public Behaviour {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return _bodyType; }
  /// Dynamic to kinematic keeps the pose and zeroes the velocities.
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
  /// true: Kinematic; false: Dynamic.
  void SetIsKinematic(bool value) { SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  bool simulated() const { return _simulated; }
  /// Off takes the body and its colliders out of the world at once (exit callbacks
  /// run); on puts it back at its transform's current pose.
  void SetSimulated(bool value);

  /// Units per second.
  Vector2 velocity() const;
  void SetVelocity(Vector2 value);
  /// Degrees per second, counter-clockwise positive.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  /// The mass used for forces: the set mass, or the colliders' area times density
  /// when useAutoMass.
  float mass() const;
  /// Applies when useAutoMass is off.
  void SetMass(float value);
  bool useAutoMass() const { return _useAutoMass; }
  void SetUseAutoMass(bool value);

  float gravityScale() const { return _gravityScale; }
  void SetGravityScale(float value);
  /// Linear damping (1/s).
  float drag() const { return _drag; }
  void SetDrag(float value);
  /// Angular damping (1/s).
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float value);

  RigidbodyConstraints2D constraints() const { return _constraints; }
  void SetConstraints(RigidbodyConstraints2D value);

  /// Force: newtons applied over the next step. Impulse: changes the velocity at once
  /// by impulse / mass. Dynamic bodies only.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  /// Force: N·m over the next step. Impulse: changes the angular velocity at once.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  /// Moves the body to `position` during the next step, sweeping through what lies
  /// between (kinematic and dynamic bodies).
  void MovePosition(Vector2 position);
  /// Turns the body to `degrees` during the next step.
  void MoveRotation(float degrees);

  /// World position of the body.
  Vector2 position() const;
  /// Teleports the body and its transform.
  void SetPosition(Vector2 value);
  /// Degrees, counter-clockwise, not wrapped.
  float rotation() const;
  /// Teleports the body's angle and its transform's rotation.
  void SetRotation(float degrees);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void Sleep();
  void WakeUp();

  /// The colliders now on this body.
  const std::vector<Collider2D*>& attachedColliders() const { return _colliders; }

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;

  bool InWorld() const { return _simulated && isActiveAndEnabled() && IsAlive(); }
  void EnsureBody();
  void TearDown();
  void ApplyMass();
  void ApplyBodySettings();
  void ClaimColliders();
  void PlaceBodyAtTransform();

  // Read by every step, so kept together.
  b2Body* _body = nullptr;
  std::vector<Collider2D*> _colliders;
  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  bool _simulated = true;
  RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
  bool _hasMovePosition = false;
  bool _hasMoveRotation = false;
  bool _parented = false;   // under another object, as of this step's start
  std::uint32_t _poseStamp = 0;  // the transform's pose when last synced
  std::int32_t _childColliders = 0;  // attached colliders on objects below this one
  float _writtenX = 0.0f;
  float _writtenY = 0.0f;
  float _writtenAngle = 0.0f;
  // The transform pose read back after the last write, to tell game moves from ours.
  Vector3 _syncedPosition;
  Quaternion _syncedRotation;

  bool _useAutoMass = false;
  float _mass = 1.0f;
  float _gravityScale = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  // Used while there is no Box2D body yet.
  Vector2 _velocity;
  float _angularVelocityDegrees = 0.0f;

  std::uint64_t _world = 0;  // generation of the world that owns _body
  std::int32_t _slot = -1;  // index in the world's stepped bodies

  Vector2 _movePosition;
  float _moveRotation = 0.0f;  // radians
  Vector2 _heldVelocity;        // kinematic: the velocity game code set
  float _heldAngularVelocity = 0.0f;
  Vector2 _moveRestoreVelocity;
  float _moveRestoreAngularVelocity = 0.0f;
  Vector2 _frozenPosition;
  float _autoMass = 1.0f;  // area times density, from the last mass update
};

}  // namespace engine
