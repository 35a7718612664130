#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// Tween shortcuts for UI elements. Each names the element as its target, so
/// Tweens::Kill(element) stops it and destroying the element kills it. Durations in
/// seconds; positions and sizes in canvas units.
class UITweens {
 public:
  /// The colour of an image or a text.
  static Tween ColorTo(Graphic& graphic, Color to, float duration);
  /// Only the alpha of an image's or a text's colour.
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween Fade(CanvasGroup& group, float alpha, float duration);
  static Tween FillAmount(Image& image, float to, float duration);
  /// Through Slider::SetValue, so the slider raises onValueChanged on the way.
  static Tween SliderValue(Slider& slider, float to, float duration);
  static Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
  static Tween AnchorPosX(RectTransform& rect, float to, float duration);
  static Tween AnchorPosY(RectTransform& rect, float to, float duration);
  static Tween AnchorMin(RectTransform& rect, Vector2 to, float duration);
  static Tween AnchorMax(RectTransform& rect, Vector2 to, float duration);
  static Tween SizeDelta(RectTransform& rect, Vector2 to, float duration);
};

}  // namespace engine
