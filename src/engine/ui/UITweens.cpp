/*
 * Each function pairs a getter and a setter of one UI property and hands them to Tweens with the
 * end value and duration, so the animated values pass through the same setters that other code
 * calls.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

// This changes the graphic's own colour; a control's tint is still multiplied in when the draw
// list is built.
Tween UITweens::ColorTo(Graphic& graphic, Color to, float duration) {
  return Tweens::ToMember(graphic, &Graphic::color, &Graphic::SetColor, to, duration);
}

Tween UITweens::Fade(Graphic& graphic, float alpha, float duration) {
  return Tweens::ToAlpha(graphic, &Graphic::color, &Graphic::SetColor, alpha, duration);
}

// Unlike fading one graphic, this reaches the graphics below the group too, through the alpha
// passed down while drawing.
Tween UITweens::Fade(CanvasGroup& group, float alpha, float duration) {
  return Tweens::ToMember(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween UITweens::FillAmount(Image& image, float to, float duration) {
  return Tweens::ToMember(image, &Image::fillAmount, &Image::SetFillAmount, to, duration);
}

// SetValue clamps, rounds and raises onValueChanged whenever the value moves, so listeners hear
// the steps of the animation and a target beyond the bounds stops at the bound.
Tween UITweens::SliderValue(Slider& slider, float to, float duration) {
  return Tweens::ToMember(slider, &Slider::value, &Slider::SetValue, to, duration);
}

Tween UITweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
  return Tweens::ToMember(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

// y is read back at each write rather than captured once, so a tween of y can run on the same
// rectangle at the same time.
Tween UITweens::AnchorPosX(RectTransform& rect, float to, float duration) {
  return Tweens::ToMember(
      rect, [](RectTransform& r) { return r.anchoredPosition().x; },
      [](RectTransform& r, float x) { r.SetAnchoredPosition(Vector2(x, r.anchoredPosition().y)); }, to, duration);
}

Tween UITweens::AnchorPosY(RectTransform& rect, float to, float duration) {
  return Tweens::ToMember(
      rect, [](RectTransform& r) { return r.anchoredPosition().y; },
      [](RectTransform& r, float y) { r.SetAnchoredPosition(Vector2(r.anchoredPosition().x, y)); }, to, duration);
}

// A Slider writes the anchors of its own fill and handle, so a tween on those is overwritten when
// its value changes.
Tween UITweens::AnchorMin(RectTransform& rect, Vector2 to, float duration) {
  return Tweens::ToMember(rect, &RectTransform::anchorMin, &RectTransform::SetAnchorMin, to, duration);
}

Tween UITweens::AnchorMax(RectTransform& rect, Vector2 to, float duration) {
  return Tweens::ToMember(rect, &RectTransform::anchorMax, &RectTransform::SetAnchorMax, to, duration);
}

Tween UITweens::SizeDelta(RectTransform& rect, Vector2 to, float duration) {
  return Tweens::ToMember(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

}  // namespace engine
