#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"

#include <functional>

namespace game {

/// The events of a joystick; every argument is a screen-pixel vector.
struct JoystickControlsEvents {
  /// The steering vector: touch minus origin.
  engine::Event<engine::Vector2> _onMove;
  /// The touch-down point.
  engine::Event<engine::Vector2> _onTouchStart;
  /// Where the steering touch ended or left the range.
  engine::Event<engine::Vector2> _onTouchEnd;
};

/// A floating touch joystick read from BetterTouch. The base is this object's position
/// (screen pixels); distances are in screen pixels.
class JoystickControls : public engine::Behaviour {
 public:
  /// Evaluate in the physics step rather than every frame.
  bool _fixedUpdate = true;
  /// When false the base jumps to each new touch-down point.
  bool _fixed = false;
  /// Inside this radius the move vector is measured from the previous touch point.
  float _updateStartPositionRadius = 0.0f;
  /// Farthest touch-down (and stored start point) from the base that steers.
  float _radius = 200.0f;
  /// Farthest current touch from the base that still steers.
  float _maxRadius = 200.0f;
  JoystickControlsEvents _events;

  /// False freezes the joystick: no events.
  bool IsActive = true;

  /// Adds a listener of the move event; it stays while the subscription lives.
  [[nodiscard]] engine::Subscription AddOnMoveListener(std::function<void(engine::Vector2)> action);
  /// Drops every move listener added with AddOnMoveListener.
  void RemoveOnMoveListener();

  /// One evaluation of the touch (normally called by the frame or the physics step).
  void UpdateJoystick();

  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Vector2 _touchStartPosition;
  engine::Vector2 _touchPreviousPosition;
  bool _isInRange = false;
  std::vector<engine::Subscription> _moveListeners;
};

}  // namespace game
