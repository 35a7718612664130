#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// A layer of procedural posing over a model's animation (hands reaching for targets):
/// weight 0 leaves the animated pose, 1 applies the layer's constraints fully.
class Rig : public Behaviour {
 public:
  float weight() const { return _weight; }
  /// Clamped to 0..1.
  void SetWeight(float value);

 private:
  float _weight = 1.0f;
};

}  // namespace engine
