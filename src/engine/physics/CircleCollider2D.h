#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle centred on the offset.
class CircleCollider2D final : public Collider2D {
 public:
  /// In the collider's own space; scaled by the larger of its x and y scale.
  float radius() const { return _radius; }
  void SetRadius(float value);

 protected:
  void BuildShapes(Vector2 scale, std::vector<ColliderShape>& out) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
