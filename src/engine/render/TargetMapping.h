#pragma once

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <SDL.h>

namespace engine {

/// Maps Screen pixels (origin bottom-left, y up) onto a drawing target's pixels (origin
/// top-left, y down) that may be smaller (the render scale) or larger than the Screen.
struct TargetMapping {
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float targetWidth = 0.0f;
  float targetHeight = 0.0f;

  static TargetMapping Between(float screenWidth, float screenHeight, float targetWidth, float targetHeight) {
    return {targetWidth / screenWidth, targetHeight / screenHeight, targetWidth, targetHeight};
  }
  SDL_FPoint operator()(Vector2 screen) const { return {screen.x * scaleX, targetHeight - screen.y * scaleY}; }
  SDL_FRect operator()(const Rect& screen) const {
    return {screen.x * scaleX, targetHeight - screen.yMax() * scaleY, screen.width * scaleX, screen.height * scaleY};
  }
};

inline SDL_Color ToSdlColor(Color color) {
  const Color32 bytes = Color32::FromColor(color);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace engine
