/*
 * Clamps the fill amount and computes the rectangles for partial fills and for aspect-preserving
 * images.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace engine {

void Image::SetFillAmount(float value) { _fillAmount = Mathf::Clamp01(value); }

Rect FilledRect(Rect rect, FillMethod method, FillOrigin origin, float fillAmount) {
  const float amount = Mathf::Clamp01(fillAmount);
  switch (method) {
    case FillMethod::Horizontal: {
      const float width = rect.width * amount;
      // Origin 1 keeps the right edge fixed: x 0, width 100 and amount 0.25 give x 75, width 25.
      return Rect(origin == 1 ? rect.xMax() - width : rect.x, rect.y, width, rect.height);
    }
    case FillMethod::Vertical: {
      const float height = rect.height * amount;
      return Rect(rect.x, origin == 1 ? rect.yMax() - height : rect.y, rect.width, height);
    }
    case FillMethod::Radial360:
      break;
  }
  return rect;
}

Rect FitAspect(Rect rect, float aspect) {
  if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  Vector2 size = rect.size();
  // A rectangle wider than the aspect loses width, otherwise height: 200 by 100 at aspect 1
  // becomes 100 by 100, centred.
  if (size.x / size.y > aspect)
    size.x = size.y * aspect;
  else
    size.y = size.x / aspect;
  const Vector2 center = rect.center();
  return Rect(center - size * 0.5f, size);
}

}  // namespace engine
