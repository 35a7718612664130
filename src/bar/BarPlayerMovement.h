#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace game {

/// The player walking left and right behind the counter, with a sprint (turbo) that
/// charges a meter while moving and blocks at full charge until it has cooled to 0.
class BarPlayerMovement : public engine::Behaviour {
 public:
  /// The stick or the controller's input; only its direction along x counts.
  void Move(engine::Vector2 input);
  void SetTurbo(bool on) { _turbo = on; }
  /// Velocity along x, world units per second.
  float Velocity() const { return _velocity; }
  /// Turbo meter, 0..1.
  float TurboMeter() const { return _meter; }

  void Update() override;

  /// World units per second.
  float _speed = 3.0f;
  float _turboModifier = 1.6f;
  /// Seconds of sprint that charge the meter fully.
  float _maxTurboTime = 3.0f;
  /// Seconds the full meter takes to cool down.
  float _turboCooldown = 4.0f;
  /// The walkway's ends along x.
  float _minX = -5.0f;
  float _maxX = 5.0f;
  /// Raised with every input given.
  engine::Event<engine::Vector2> _onMove;
  /// Raised with the meter every frame.
  engine::Event<float> _onTurboProgress;

 private:
  engine::Vector2 _input;
  float _velocity = 0.0f;
  float _meter = 0.0f;
  bool _turbo = false;
  bool _turboBlocked = false;
};

}  // namespace game
