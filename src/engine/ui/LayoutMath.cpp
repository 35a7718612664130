/*
 * Computes child rectangles and preferred container sizes for rows, columns and grids from plain
 * values, without touching any object. Positions are worked out from the top-left with y down, and
 * FromTopLeft flips each finished rectangle to the y-up container space. Both grid functions take
 * their columns and rows from Shape, so placement and preferred size agree on the grid.
 */
#include "engine/ui/LayoutMath.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {
namespace {

float Axis(Vector2 v, bool vertical) { return vertical ? v.y : v.x; }

// A rectangle measured from the container's top-left (y down) to one with the origin
// at its bottom-left (y up).
Rect FromTopLeft(float x, float yDown, float width, float height, float containerHeight) {
  // The rectangle's origin is its bottom edge, so its height comes off too: 10 down with height 30
  // in a container of 200 gives y 160.
  return Rect(x, containerHeight - yDown - height, width, height);
}

// Columns stay at 1 or more, since they are used as a divisor.
struct GridShape {
  int columns = 1;
  int rows = 0;
};

GridShape Shape(const GridLayoutSettings& settings, float containerWidth, int childCount) {
  GridShape shape;
  const int count = std::max(settings.constraintCount, 1);
  switch (settings.constraint) {
    case GridConstraint::FixedColumnCount:
      shape.columns = count;
      break;
    case GridConstraint::FixedRowCount:
      // Rounds up, so 7 children in 3 rows need 3 columns. The row count is a limit, as rows fill
      // first: 4 children with 3 rows give 2 columns and then just 2 rows.
      shape.columns = std::max(1, (childCount + count - 1) / count);
      break;
    case GridConstraint::Flexible: {
      const float inner = containerWidth - settings.padding.left - settings.padding.right;
      // A cell and its gap make one step. As n cells have only n - 1 gaps, one spacing is added to
      // the inner width before dividing: 320 wide with cells of 100 and gaps of 10 gives 330 / 110
      // = 3 columns. A step of zero or less falls back to one column.
      const float step = settings.cellSize.x + settings.spacing.x;
      // A little slack so a width that fits n cells exactly is not lost to rounding.
      shape.columns = step > 0 ? std::max(1, Mathf::FloorToInt((inner + settings.spacing.x + 0.001f) / step)) : 1;
      break;
    }
  }
  shape.rows = childCount > 0 ? (childCount + shape.columns - 1) / shape.columns : 0;
  return shape;
}

}  // namespace

// Main is the direction of the line and cross the other one; mapping the settings to these up
// front lets one loop serve both rows and columns.
std::vector<Rect> LinearLayout(const LinearLayoutSettings& settings, Vector2 containerSize,
                               std::span<const Vector2> childSizes) {
  const bool vertical = settings.vertical;
  const Padding& pad = settings.padding;
  const float innerMain = vertical ? containerSize.y - pad.top - pad.bottom : containerSize.x - pad.left - pad.right;
  const float innerCross = vertical ? containerSize.x - pad.left - pad.right : containerSize.y - pad.top - pad.bottom;
  const float startMain = vertical ? pad.top : pad.left;
  const float startCross = vertical ? pad.left : pad.top;
  const bool controlMain = vertical ? settings.controlChildHeight : settings.controlChildWidth;
  const bool controlCross = vertical ? settings.controlChildWidth : settings.controlChildHeight;
  const bool expandMain = vertical ? settings.expandChildHeight : settings.expandChildWidth;
  const bool expandCross = vertical ? settings.expandChildWidth : settings.expandChildHeight;
  const float alignMain = vertical ? VerticalFractionFromTop(settings.childAlignment)
                                   : HorizontalFraction(settings.childAlignment);
  const float alignCross = vertical ? HorizontalFraction(settings.childAlignment)
                                    : VerticalFractionFromTop(settings.childAlignment);

  const std::size_t n = childSizes.size();
  std::vector<Rect> rects(n);
  // Must precede the n - 1 below, which would wrap around for an unsigned zero.
  if (n == 0) return rects;
  float total = settings.spacing * static_cast<float>(n - 1);
  for (const Vector2& size : childSizes) total += Axis(size, vertical);
  // Negative when the children overflow; it is then not shared out, but alignment still applies,
  // so a fraction of 0.5 spills equally over both ends.
  const float surplus = innerMain - total;
  const bool share = expandMain && surplus > 0;
  // With 300 inside, two children of 100 and spacing 20, the surplus is 80, so each slot grows by
  // 40 to 140.
  const float extra = share ? surplus / static_cast<float>(n) : 0.0f;

  // Shared surplus already fills the line, so it starts at the padding; otherwise alignment
  // decides how much of the surplus goes in front.
  float position = startMain + (share ? 0.0f : surplus * alignMain);
  for (std::size_t k = 0; k < n; ++k) {
    // Only the order of placement is reversed; results are still stored under the child's own
    // index, as callers pair them by position.
    const std::size_t i = settings.reverseArrangement ? n - 1 - k : k;
    const float slot = Axis(childSizes[i], vertical) + extra;
    // A child whose size is not controlled keeps it and is aligned within the wider slot.
    const float mainSize = controlMain ? slot : Axis(childSizes[i], vertical);
    const float mainAt = position + (slot - mainSize) * alignMain;
    // Filling the cross direction takes both flags; expand alone leaves the child's size as it is.
    const float crossSize = (controlCross && expandCross) ? innerCross : Axis(childSizes[i], !vertical);
    const float crossAt = startCross + (innerCross - crossSize) * alignCross;
    rects[i] = vertical ? FromTopLeft(crossAt, mainAt, crossSize, mainSize, containerSize.y)
                        : FromTopLeft(mainAt, crossAt, mainSize, crossSize, containerSize.y);
    position += slot + settings.spacing;
  }
  return rects;
}

// Adds sizes and gaps along the line and takes the largest child across it. With no children only
// the padding remains.
Vector2 LinearPreferredSize(const LinearLayoutSettings& settings, std::span<const Vector2> childSizes) {
  float main = 0;
  float cross = 0;
  for (const Vector2& size : childSizes) {
    main += Axis(size, settings.vertical);
    cross = std::max(cross, Axis(size, !settings.vertical));
  }
  if (!childSizes.empty()) main += settings.spacing * static_cast<float>(childSizes.size() - 1);
  const Padding& pad = settings.padding;
  return settings.vertical ? Vector2(cross + pad.left + pad.right, main + pad.top + pad.bottom)
                           : Vector2(main + pad.left + pad.right, cross + pad.top + pad.bottom);
}

std::vector<Rect> GridLayout(const GridLayoutSettings& settings, Vector2 containerSize, int childCount) {
  std::vector<Rect> rects;
  if (childCount <= 0) return rects;
  const GridShape shape = Shape(settings, containerSize.x, childCount);
  // Only occupied columns count for alignment, so two children in a five-column grid are centred
  // as a block of two.
  const int usedColumns = std::min(shape.columns, childCount);
  const Vector2 cell = settings.cellSize;
  const Vector2 gap = settings.spacing;
  const Padding& pad = settings.padding;
  const float blockWidth = static_cast<float>(usedColumns) * cell.x + static_cast<float>(usedColumns - 1) * gap.x;
  const float blockHeight = static_cast<float>(shape.rows) * cell.y + static_cast<float>(shape.rows - 1) * gap.y;
  const float innerWidth = containerSize.x - pad.left - pad.right;
  const float innerHeight = containerSize.y - pad.top - pad.bottom;
  const float left = pad.left + (innerWidth - blockWidth) * HorizontalFraction(settings.childAlignment);
  const float top = pad.top + (innerHeight - blockHeight) * VerticalFractionFromTop(settings.childAlignment);
  rects.reserve(static_cast<std::size_t>(childCount));
  for (int i = 0; i < childCount; ++i) {
    // Index 5 in three columns lands in column 2, row 1. A last row that is not full starts at the
    // block's left edge.
    const int column = i % shape.columns;
    const int row = i / shape.columns;
    rects.push_back(FromTopLeft(left + static_cast<float>(column) * (cell.x + gap.x),
                                top + static_cast<float>(row) * (cell.y + gap.y), cell.x, cell.y, containerSize.y));
  }
  return rects;
}

Vector2 GridPreferredSize(const GridLayoutSettings& settings, Vector2 containerSize, int childCount) {
  const GridShape shape = Shape(settings, containerSize.x, childCount);
  const Padding& pad = settings.padding;
  // Without children the width of one column is still kept for the fixed constraints.
  const int columns = std::min(shape.columns, std::max(childCount, 1));
  // A flexible grid derives its columns from the current width, so that width is returned
  // unchanged, padding already included.
  const float width = settings.constraint == GridConstraint::Flexible
                          ? containerSize.x
                          : static_cast<float>(columns) * settings.cellSize.x +
                                static_cast<float>(columns - 1) * settings.spacing.x + pad.left + pad.right;
  // Zero rows skip the formula, which would otherwise subtract one spacing and leave less than the
  // padding.
  const float height = shape.rows > 0 ? static_cast<float>(shape.rows) * settings.cellSize.y +
                                            static_cast<float>(shape.rows - 1) * settings.spacing.y
                                      : 0.0f;
  return {width, height + pad.top + pad.bottom};
}

}  // namespace engine
