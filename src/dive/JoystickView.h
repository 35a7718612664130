#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

#include <array>

namespace game {

/// The joystick's look: the stick follows the steering vector and one of four arrows
/// lights the direction's quadrant. Lives on the joystick's base object.
class JoystickView : public engine::Behaviour {
 public:
  /// Place the stick under the finger rather than at base + direction.
  bool _useTouchPosition = false;
  engine::Ref<engine::Transform> _stick;
  /// Farthest the stick moves from the base, in pixels of the reference screen: it
  /// scales with the joystick, so the stick keeps to its ring in any window.
  float _maxStickDistance = 90.0f;
  /// 0 up-right, 1 down-right, 2 down-left, 3 up-left.
  std::array<engine::Ref<engine::Image>, 4> _arrows;

  void OnMove(engine::Vector2 direction);
  void OnStop();
  /// Activates the joystick and scales it to 1 over 0.2 s.
  void ShowJoystick();
  /// Scales it to 0 over 0.2 s; the object is deactivated at once.
  void HideJoystick();

  /// The arrow index lit for `direction`.
  static int Quadrant(engine::Vector2 direction);

 private:
  engine::Vector2 Base() const;
  /// `_maxStickDistance` in screen pixels at the joystick's present scale.
  float Reach() const;
};

}  // namespace game
