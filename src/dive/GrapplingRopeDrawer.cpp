/*
 * Redraws the rope after the frame's updates while the spear is out. The line's point count
 * doubles as state: zero means docked, and the first frame away from Idle kicks the spring and
 * sets the points. The spring's value then scales a sine wave laid over the straight line from the
 * spear to a trailing gun end.
 */
#include "dive/GrapplingRopeDrawer.h"

#include "dive/HarpoonSpear.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/media/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

// Per second: how fast the line's far end catches up with the gun.
constexpr float kFollowRate = 12.0f;

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

void GrapplingRopeDrawer::Awake() {
  if (!_lineRenderer) _lineRenderer = GetComponent<engine::LineRenderer>();
  _spring.SetTarget(0.0f);
}

void GrapplingRopeDrawer::LateUpdate() {
  engine::LineRenderer* line = _lineRenderer.Get();
  if (!line || !_harpoon || !_firingPosition) return;
  const engine::Vector3 gun = _firingPosition->position();
  if (_harpoon->CurrentState() == SpearState::Idle) {
    // Keeps the trailing end at the gun, so the next shot does not start from where the last rope
    // ended.
    _currentGrapplePosition = gun;
    _spring.Reset();
    line->SetPositionCount(0);
    return;
  }
  const int segments = std::max(1, quality);
  if (line->positionCount() == 0) {
    _spring.SetVelocity(velocity);
    // One point more than segments: 48 segments need 49. The count stays fixed until the spear
    // docks, so a changed quality shows from the next shot.
    line->SetPositionCount(segments + 1);
  }
  // One physics step per frame, whatever the frame's length, as the wave was tuned.
  const float h = engine::Time::fixedDeltaTime();
  _spring.SetDamper(damper);
  _spring.SetStrength(strength);
  _spring.Update(h);
  DrawRope(_harpoon->transform().position(), gun);
}

void GrapplingRopeDrawer::DrawRope(engine::Vector3 spear, engine::Vector3 gun) {
  engine::LineRenderer& line = *_lineRenderer;
  const int segments = line.positionCount() - 1;
  const engine::Vector3 toGun = gun - spear;
  const engine::Vector3 up =
      toGun.sqrMagnitude() > 0.0f ? engine::Quaternion::LookRotation(toGun) * engine::Vector3::up : engine::Vector3::up;
  // With a fixed step of 0.02 s the factor is 12 * 0.02 = 0.24, closing 24% of the gap per frame.
  _currentGrapplePosition =
      Lerp(_currentGrapplePosition, gun, std::clamp(kFollowRate * engine::Time::fixedDeltaTime(), 0.0f, 1.0f));
  for (int i = 0; i <= segments; ++i) {
    const float delta = static_cast<float>(i) / static_cast<float>(segments);
    // With three half-waves, the middle of the rope (delta 0.5) gives sin(1.5 pi) = -1, a full
    // trough.
    const float wave = std::sin(delta * waveCount * std::numbers::pi_v<float>);
    const engine::Vector3 offset = up * (waveHeight * wave * _spring.Value() * affectCurve.Evaluate(delta));
    line.SetPosition(i, Lerp(spear, _currentGrapplePosition, delta) + offset);
  }
  // The ends are pinned after the loop, because the trailing end and the wave can leave them off
  // the gun and spear.
  line.SetPosition(segments, gun);
  line.SetPosition(0, spear);
}

}  // namespace game
