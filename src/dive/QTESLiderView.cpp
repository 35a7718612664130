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
  _side = _playerMovement->Side == PlayerMovement::FacingSide::Left ? 1.0f : -1.0f;
  PlaceOnSide(_side);
  FollowPlayer();
}

void QTESLiderView::PlaceOnSide(float side) {
  _shownSide = side;
  if (_sliderRotation) {
    const engine::Vector2 at = _sliderRotation->anchoredPosition();
    _sliderRotation->SetAnchoredPosition({side * std::abs(at.x), at.y});
  }
  if (_slider) _slider->transform().SetLocalScale({side, 1.0f, 1.0f});
}

void QTESLiderView::LateUpdate() { FollowPlayer(); }

void QTESLiderView::FollowPlayer() {
  const engine::Camera* camera = _mainCamera ? _mainCamera.Get() : engine::Camera::main();
  if (!camera || !_playerMovement || !_sliderParrent) return;
  // The canvas places its elements at screen pixels, so the projected point is where the diver is.
  const engine::Vector3 diver = camera->WorldToScreenPoint(_playerMovement->transform().position());
  const engine::Canvas* canvas = _sliderParrent->GetComponentInParent<engine::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  const engine::Vector2 margin{std::min(_screenMargin.x * scale, width * 0.5f),
                               std::min(_screenMargin.y * scale, height * 0.5f)};
  const engine::Vector2 offset = _sliderRotation ? _sliderRotation->anchoredPosition() * scale : engine::Vector2{};
  const float distance = std::abs(offset.x);
  const auto fits = [&](float x) { return x >= margin.x && x <= width - margin.x; };
  // Behind the diver if there is room, else in front; held on the screen when neither fits
  // (the diver is then off the screen's edge, further from it than the gauge's distance).
  float side = _side;
  if (!fits(diver.x + side * distance) && fits(diver.x - side * distance)) side = -side;
  if (side != _shownSide) PlaceOnSide(side);
  const float gaugeX = std::clamp(diver.x + side * distance, margin.x, width - margin.x);
  const float gaugeY = std::clamp(diver.y + offset.y, margin.y, height - margin.y);
  _sliderParrent->transform().SetPosition({gaugeX - side * distance, gaugeY - offset.y, 0.0f});
}

void QTESLiderView::OnValueChange(float value) {
  if (_valueSlider) _valueSlider->SetValue(std::clamp(value, 0.0f, 1.0f));
  if (_fill) _fill->SetColor(value >= _winShare ? _winningColor : _losingColor);
}

}  // namespace game
