#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Slider;
}  // namespace engine

namespace game {

class PlayerMovement;

/// The duel's gauge beside the diver: follows the diver on the screen and sits on the
/// side behind them (chosen when the duel's screen opens), filling with the duel's value
/// and turning to the winning colour once the value would win. While the camera looks at
/// a distant hooked fish the diver may near the screen's edge: the gauge then moves to
/// the diver's other side rather than leave the screen, and is held inside the screen
/// without being pushed over the diver.
class QTESLiderView : public engine::Behaviour {
 public:
  engine::Ref<PlayerMovement> _playerMovement;
  /// Placed at the diver's screen position every frame.
  engine::Ref<engine::RectTransform> _sliderParrent;
  /// Its anchored x is the gauge's distance from the diver; the sign picks the side.
  engine::Ref<engine::RectTransform> _sliderRotation;
  /// The gauge itself, mirrored to the side it sits on.
  engine::Ref<engine::RectTransform> _slider;
  /// The main camera when unset.
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Slider> _valueSlider;
  engine::Ref<engine::Image> _fill;
  /// Canvas units around the gauge's centre that stay on the screen (the gauge, its flag
  /// and its fish).
  engine::Vector2 _screenMargin{0.0f, 0.0f};
  /// Share of the gauge (0..1) from which the value wins.
  float _winShare = 0.85f;
  engine::Color _losingColor{1.0f, 0.6f, 0.2f, 1.0f};
  engine::Color _winningColor{0.35f, 0.95f, 0.45f, 1.0f};

  /// The duel's value as 0..1.
  void OnValueChange(float value);

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void FollowPlayer();
  /// Puts the gauge on the diver's right (+1) or left (-1).
  void PlaceOnSide(float side);

  /// The side behind the diver, chosen when the duel opens.
  float _side = -1.0f;
  /// The side the gauge is on now.
  float _shownSide = -1.0f;
};

}  // namespace game
