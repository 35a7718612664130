#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

/// How an image covers its rectangle: stretched, nine-sliced (corners kept at their
/// size), or partly shown by its fill settings.
enum class ImageType { Simple, Sliced, Filled };

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
/// Radial360: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

/// A sprite from the sprite table (by name) drawn over the element's rectangle, tinted
/// by its colour. An image without a sprite draws a plain rectangle of its colour.
class Image : public Graphic {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = 0;
  /// Radial fills only: the fill grows clockwise from its origin.
  bool fillClockwise = true;
  /// Keep the sprite's width/height ratio inside the rectangle (the renderer knows it).
  bool preserveAspect = false;

  /// 0..1, clamped on set; only Filled images use it.
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float value);

 private:
  float _fillAmount = 1.0f;
};

/// The part of `rect` a horizontal or vertical fill shows (the whole rect for a radial
/// fill, which the renderer cuts as a pie).
Rect FilledRect(Rect rect, FillMethod method, FillOrigin origin, float fillAmount);

/// The largest rectangle of width/height ratio `aspect` centred in `rect` (`rect` itself
/// for a non-positive aspect).
Rect FitAspect(Rect rect, float aspect);

}  // namespace engine
