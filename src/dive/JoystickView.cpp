/*
 * Draws the joystick: OnMove places the stick within its reach of the base and lights one of four
 * arrows, while OnStop recentres the stick and darkens them.
 */
#include "dive/JoystickView.h"

#include "dive/BetterTouch.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace game {

int JoystickView::Quadrant(engine::Vector2 direction) {
  // Arrow order is 0 for +x +y, 1 for +x -y, 2 for -x -y and 3 for -x +y. Zero counts as negative,
  // so (0, 5) gives 3 and (0, 0) gives 2.
  if (direction.x > 0.0f) return direction.y > 0.0f ? 0 : 1;
  return direction.y > 0.0f ? 3 : 2;
}

engine::Vector2 JoystickView::Base() const {
  const engine::Vector3 base = transform().position();
  return {base.x, base.y};
}

// The limit is scaled to world size: 100 at scale 0.5 reaches 50. The absolute value keeps it
// positive under a mirrored scale.
float JoystickView::Reach() const { return _maxStickDistance * std::abs(transform().lossyScale().x); }

void JoystickView::OnMove(engine::Vector2 direction) {
  if (!_stick) return;
  const engine::Vector2 base = Base();
  const float reach = Reach();
  engine::Vector2 stick = base + engine::Vector2::ClampMagnitude(direction, reach);
  if (_useTouchPosition && BetterTouch::IsTouching()) {
    // This puts the stick under the finger even when the move vector was measured from another
    // origin; the arrows still follow that vector.
    stick = base + engine::Vector2::ClampMagnitude(BetterTouch::CurrentTouch().position - base, reach);
  }
  _stick->SetPosition({stick.x, stick.y, _stick->position().z});
  const int lit = Quadrant(direction);
  for (int i = 0; i < 4; ++i)
    if (_arrows[static_cast<std::size_t>(i)]) _arrows[static_cast<std::size_t>(i)]->SetEnabled(i == lit);
}

void JoystickView::OnStop() {
  if (_stick) {
    const engine::Vector2 base = Base();
    _stick->SetPosition({base.x, base.y, _stick->position().z});
  }
  for (auto& arrow : _arrows)
    if (arrow) arrow->SetEnabled(false);
}

void JoystickView::ShowJoystick() {
  gameObject().SetActive(true);
  engine::Tweens::Scale(transform(), 1.0f, 0.2f);
}

void JoystickView::HideJoystick() {
  engine::Tweens::Scale(transform(), 0.0f, 0.2f);
  gameObject().SetActive(false);
}

}  // namespace game
