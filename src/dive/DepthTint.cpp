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
  if (auto* camera = GetComponentInChildren<engine::Camera>())
    camera->backgroundColor = At(_colors, std::abs(_surfaceLevel - transform().position().y));
}

}  // namespace game
