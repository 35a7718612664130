#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class FishPresenter;
class HarpoonSpear;

/// Turns the gun's pivot within a cone on the side the player aims to, and picks the
/// fish nearest the aim (within a narrow cone) for the shot to fly straight at.
class HarpoonRotator : public engine::Behaviour {
 public:
  /// Lerp rate factor of the aim.
  float _rotationSpeed = 50.0f;
  /// Degrees: half-width of the aim-assist cone.
  float _aimSupportAngleTreshold = 20.0f;
  /// Degrees: half-width of the aim cone around the facing side.
  float _aimingAngle = 45.0f;
  /// Angle -> Euler angles.
  engine::Vector3 _rotationMultiplier{0.0f, 0.0f, -1.0f};
  engine::Ref<HarpoonSpear> _harpoonSpear;

  /// Aim input; ignored while the spear is out.
  void OnJoystickMove(engine::Vector2 vector);
  FishPresenter* AimToFish() const { return _aimToFish.Get(); }
  /// +1 when the last aim pointed right (or straight up), else -1.
  int Side() const { return _prevVector.x >= 0.0f ? 1 : -1; }
  /// Degrees: 0 up, positive to the right.
  float RotationAngle() const { return _rotationAngle; }
  engine::Vector2 PrevVector() const { return _prevVector; }
  /// Rest rotation of the current side.
  engine::Quaternion StartingRotation;

  void Start() override;
  void FixedUpdate() override;

 private:
  static constexpr float kRightAngle = 90.0f;
  static constexpr float kLeftAngle = -90.0f;
  static constexpr float kAssistRadius = 10.0f;
  static constexpr int kAssistSlots = 10;

  void RotateTo(engine::Vector2 vector);
  void FindFishToAim();
  void Pose();

  float _rotationAngle = kRightAngle;
  engine::Vector2 _prevVector{1.0f, 0.0f};
  engine::Ref<FishPresenter> _aimToFish;
  engine::Quaternion _rotation;
};

}  // namespace game
