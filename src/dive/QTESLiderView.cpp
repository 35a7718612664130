#include "dive/QTESLiderView.h"

#include "dive/PlayerMovement.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace game {

void QTESLiderView::OnEnable() {
  if (!_playerMovement) return;
  // Behind the diver: on the right when they face left, on the left when they face right.
  const float side = _playerMovement->Side == PlayerMovement::FacingSide::Left ? 1.0f : -1.0f;
  if (_sliderRotation) {
    const engine::Vector2 at = _sliderRotation->anchoredPosition();
    _sliderRotation->SetAnchoredPosition({side * std::abs(at.x), at.y});
  }
  if (_slider) _slider->transform().SetLocalScale({side, 1.0f, 1.0f});
  FollowPlayer();
}

void QTESLiderView::LateUpdate() { FollowPlayer(); }

void QTESLiderView::FollowPlayer() {
  const engine::Camera* camera = _mainCamera ? _mainCamera.Get() : engine::Camera::main();
  if (!camera || !_playerMovement || !_sliderParrent) return;
  // The canvas places its elements at screen pixels, so the projected point is where the gauge goes.
  engine::Vector3 screen = camera->WorldToScreenPoint(_playerMovement->transform().position());
  const engine::Canvas* canvas = _sliderParrent->GetComponentInParent<engine::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  const engine::Vector2 margin{std::min(_screenMargin.x * scale, width * 0.5f),
                               std::min(_screenMargin.y * scale, height * 0.5f)};
  screen.x = std::clamp(screen.x, margin.x, width - margin.x);
  screen.y = std::clamp(screen.y, margin.y, height - margin.y);
  screen.z = 0.0f;
  _sliderParrent->transform().SetPosition(screen);
}

void QTESLiderView::OnValueChange(float value) {
  if (_valueSlider) _valueSlider->SetValue(std::clamp(value, 0.0f, 1.0f));
  if (_fill) _fill->SetColor(value >= _winShare ? _winningColor : _losingColor);
}

}  // namespace game
