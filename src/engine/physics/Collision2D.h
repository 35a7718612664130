#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/ContactPoint2D.h"

#include <array>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// A collision as seen by one side, handed to OnCollisionEnter2D/Exit2D. "collider"
/// is the incoming (other) side, "otherCollider" the receiver's own collider. The
/// pointers are valid during the callback only; keep a Ref to hold on to them.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  /// The incoming collider's body, or nullptr when it sits on no Rigidbody2D.
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  /// The incoming collider's object and transform.
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  /// Velocity of the incoming body relative to the receiver's, at the first contact
  /// point (units/s); at the moment of impact for an enter, current for an exit.
  Vector2 relativeVelocity;
  /// Up to two points on enter; none on exit.
  std::array<ContactPoint2D, 2> contacts{};
  int contactCount = 0;

  const ContactPoint2D& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
};

}  // namespace engine
