#pragma once

#include "dive/Spring.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

class HarpoonSpear;

/// Draws the harpoon's line from the spear to the gun as a wave along the rope that a
/// spring kicks when the spear leaves and that dies out as the line pulls taut. No
/// points while the spear is in the gun.
class GrapplingRopeDrawer : public engine::Behaviour {
 public:
  engine::Ref<HarpoonSpear> _harpoon;
  /// The gun end of the line.
  engine::Ref<engine::Transform> _firingPosition;
  /// Its own LineRenderer when unset.
  engine::Ref<engine::LineRenderer> _lineRenderer;
  /// Segments of the drawn line.
  int quality = 48;
  float damper = 14.0f;
  float strength = 800.0f;
  /// The spring's kick when the spear leaves.
  float velocity = 15.0f;
  /// Half-waves along the rope.
  float waveCount = 3.0f;
  /// World units of the wave at full spring value.
  float waveHeight = 1.0f;
  /// The wave's envelope by the place along the rope (0 at the spear, 1 at the gun).
  engine::AnimationCurve affectCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);

  const Spring& spring() const { return _spring; }
  engine::Vector3 currentGrapplePosition() const { return _currentGrapplePosition; }

  void Awake() override;
  void LateUpdate() override;

 private:
  void DrawRope(engine::Vector3 spear, engine::Vector3 gun);

  Spring _spring;
  engine::Vector3 _currentGrapplePosition;
};

}  // namespace game
