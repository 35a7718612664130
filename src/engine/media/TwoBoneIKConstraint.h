#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

/// Bends a two-bone limb (arm, leg) so that its tip reaches `target`, blended in by
/// weight, under the weight of the Rig above it.
class TwoBoneIKConstraint : public Behaviour {
 public:
  /// Where the tip reaches for; the game moves this transform.
  Ref<Transform> target;

  float weight() const { return _weight; }
  /// Clamped to 0..1.
  void SetWeight(float value);

 private:
  float _weight = 1.0f;
};

}  // namespace engine
