#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

/// A stadium: a rectangle with round caps at both ends along its direction, centred
/// on the offset. When the length is not above the width it is a circle.
class CapsuleCollider2D final : public Collider2D {
 public:
  /// Width and height of the whole capsule, caps included, in its own space.
  Vector2 size() const { return _size; }
  void SetSize(Vector2 value);
  CapsuleDirection2D direction() const { return _direction; }
  void SetDirection(CapsuleDirection2D value);

 protected:
  void BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const override;

 private:
  Vector2 _size{0.5f, 1.0f};
  CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
