#pragma once

namespace game {

/// A damped spring pulling `Value` towards a target: the harpoon rope's wobble, kicked
/// with a velocity when the spear leaves and dying out towards 0.
class Spring {
 public:
  /// Advances by `deltaTime` seconds (semi-implicit Euler).
  void Update(float deltaTime);
  /// Velocity and value back to 0.
  void Reset();
  void SetValue(float value) { _value = value; }
  void SetTarget(float target) { _target = target; }
  void SetDamper(float damper) { _damper = damper; }
  void SetStrength(float strength) { _strength = strength; }
  void SetVelocity(float velocity) { _velocity = velocity; }
  float Value() const { return _value; }
  float Velocity() const { return _velocity; }

 private:
  float _strength = 0.0f;
  float _damper = 0.0f;
  float _target = 0.0f;
  float _velocity = 0.0f;
  float _value = 0.0f;
};

}  // namespace game
