#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <vector>

namespace engine {

class Canvas;
class Graphic;

/// One graphic to draw, with everything its ancestors add to it.
struct UIDrawItem {
  /// Read it within the call that built the list (objects may be destroyed later).
  Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;
  /// In canvas units, origin at the canvas's bottom-left.
  Rect rect;
  /// In screen pixels, origin at the bottom-left.
  Rect screenRect;
  /// Set when a RectMask2D above clips the graphic to clipRect (screen pixels).
  bool clipped = false;
  Rect clipRect;
  /// The graphic's colour times its control's tint, alpha times the canvas groups' alpha.
  Color color = Color::white;
  /// Product of the canvas groups above.
  float groupAlpha = 1.0f;
  /// The canvas groups above let the pointer hit this graphic.
  bool blocksRaycasts = true;
};

/// Every enabled graphic of every active root canvas in drawing order, bottom first:
/// canvases by sort order (then hierarchy order), and within a canvas depth-first in
/// sibling order, so later siblings draw over earlier ones. Fits the canvases to the
/// screen and runs the layout pass first. Canvases nested in another canvas draw as part
/// of it.
std::vector<UIDrawItem> CollectUIDrawList();

/// The graphic of HitTest(CollectUIDrawList(), screenPoint), found without building the
/// list: it walks the canvases top down and stops at the first hit. Nullptr when none.
Graphic* RaycastUI(Vector2 screenPoint);

/// The topmost item under `screenPoint` (pixels) that takes the pointer: its graphic is
/// a raycast target, its canvas groups block raycasts and no mask clips the point away.
/// Returns its index in `items`, or -1.
int HitTest(const std::vector<UIDrawItem>& items, Vector2 screenPoint);

}  // namespace engine
