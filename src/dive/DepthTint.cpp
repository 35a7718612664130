#include "dive/DepthTint.h"

#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"

#include <cmath>

namespace game {

engine::Color DepthTint::At(const std::vector<std::pair<float, engine::Color>>& colors, float depth) {
  if (colors.empty()) return engine::Color::black;
  if (depth <= colors.front().first) return colors.front().second;
  for (std::size_t i = 1; i < colors.size(); ++i) {
    if (depth > colors[i].first) continue;
    const auto& [fromDepth, from] = colors[i - 1];
    return engine::Color::Lerp(from, colors[i].second, (depth - fromDepth) / (colors[i].first - fromDepth));
  }
  return colors.back().second;
}

void DepthTint::LateUpdate() {
  const engine::Vector3 view = transform().position();
  // Looked up once, and again only after the camera is gone.
  if (!_camera) _camera = GetComponentInChildren<engine::Camera>();
  if (engine::Camera* camera = _camera.Get())
    camera->backgroundColor = At(_colors, std::abs(_surfaceLevel - view.y));
  if (_bands.empty() || _bandHeight <= 0.0f) return;
  // The bands sit on a grid fixed in the world, so the gradient does not slide with the view.
  const float first = std::floor(view.y / _bandHeight - static_cast<float>(_bands.size()) * 0.5f) * _bandHeight;
  for (std::size_t i = 0; i < _bands.size(); ++i) {
    engine::SpriteRenderer* band = _bands[i].Get();
    if (!band) continue;
    const float y = first + (static_cast<float>(i) + 0.5f) * _bandHeight;
    band->SetEnabled(y - _bandHeight * 0.5f < _surfaceLevel);
    band->transform().SetPosition({view.x, y, band->transform().position().z});
    band->color = At(_colors, _surfaceLevel - y);
  }
}

}  // namespace game
