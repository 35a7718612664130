/*
 * Works out how many screen pixels one canvas unit takes and fits the root rectangle to the screen
 * with it. ApplyScreenSize gets the scale from ScaleFactorFor, and UISystem knows the canvas while
 * it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

float CanvasScaleFactor(Vector2 screenPixels, Vector2 referenceResolution, float matchWidthOrHeight) {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0)
    return 1.0f;
  const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
  const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
  // For 2160x1920 pixels against 1080x1920 the logs are 1 and 0, so a match of 0.5 gives 2^0.5,
  // about 1.41. Expand would give 1 there.
  return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

float Canvas::ScaleFactorFor(Vector2 screenPixels) const {
  if (screenMatchMode == ScreenMatchMode::Expand && referenceResolution.x > 0 && referenceResolution.y > 0 &&
      screenPixels.x > 0 && screenPixels.y > 0)
    return std::min(screenPixels.x / referenceResolution.x, screenPixels.y / referenceResolution.y);
  return CanvasScaleFactor(screenPixels, referenceResolution, matchWidthOrHeight);
}

RectTransform& Canvas::rectTransform() const {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (!rect) throw std::logic_error("canvas '" + name() + "' needs a RectTransform (create it with CreateUIObject)");
  return *rect;
}

void Canvas::ApplyScreenSize(Vector2 screenPixels) {
  const float scale = ScaleFactorFor(screenPixels);
  // The scale is compared too, so a changed setting takes effect even when the screen stays the
  // same.
  if (scale == _scaleFactor && screenPixels.x == _screen.x && screenPixels.y == _screen.y) return;
  _scaleFactor = scale;
  _screen = screenPixels;
  RectTransform& rect = rectTransform();
  rect.SetLocalScale(Vector3(scale, scale, 1.0f));
  rect.SetAnchors(Vector2::zero, Vector2::zero);
  rect.SetPivot(Vector2(0.5f, 0.5f));
  rect.SetAnchoredPosition(screenPixels * 0.5f);
  // Undoes the local scale: 2160 pixels at scale 2 become 1080 units, which cover the screen
  // again.
  rect.SetSizeDelta(screenPixels / scale);
}

Canvas::~Canvas() { UISystem::Unregister(*this); }

void Canvas::OnEnable() { UISystem::Register(*this); }

void Canvas::OnDisable() { UISystem::Unregister(*this); }

}  // namespace engine
