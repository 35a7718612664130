#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
 public:
  /// Width and height in the collider's own space.
  Vector2 size() const { return _size; }
  void SetSize(Vector2 value);

 protected:
  void BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const override;

 private:
  Vector2 _size{1.0f, 1.0f};
};

}  // namespace engine
