#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Alignment.h"

#include <span>
#include <vector>

// The placement rules of the layout groups as plain functions. Rectangles are in the
// container's space with the origin at its bottom-left corner and y up; children are
// placed from the top-left in sibling order.
namespace engine {

/// Space kept free inside a container's edges, in canvas units.
struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

struct LinearLayoutSettings {
  /// A column (top to bottom) when true, a row (left to right) when false.
  bool vertical = true;
  Padding padding;
  /// Between neighbours along the line.
  float spacing = 0.0f;
  /// Where the children sit when they do not fill the container.
  Alignment childAlignment = Alignment::TopLeft;
  /// The group sets that size of its children; otherwise it only moves them.
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  /// Along the line: spare room is shared out between the children's slots (their
  /// sizes grow too when controlled). Across it: a controlled child fills the inner width/height.
  bool expandChildWidth = false;
  bool expandChildHeight = false;
  /// Last child first.
  bool reverseArrangement = false;
};

/// Where each child goes, for children of the given sizes (their preferred sizes).
std::vector<Rect> LinearLayout(const LinearLayoutSettings& settings, Vector2 containerSize,
                               std::span<const Vector2> childSizes);
/// The container size that holds the children exactly (padding included).
Vector2 LinearPreferredSize(const LinearLayoutSettings& settings, std::span<const Vector2> childSizes);

/// How a grid picks its number of columns.
enum class GridConstraint {
  Flexible,          ///< as many columns as fit the width
  FixedColumnCount,  ///< constraintCount columns
  FixedRowCount,     ///< constraintCount rows
};

struct GridLayoutSettings {
  Padding padding;
  Vector2 cellSize{100.0f, 100.0f};
  /// Horizontal and vertical gap between cells.
  Vector2 spacing;
  /// Where the block of cells sits when it does not fill the container.
  Alignment childAlignment = Alignment::TopLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  /// At least 1.
  int constraintCount = 2;
};

/// The cell of each of `childCount` children, filled row by row from the top-left.
std::vector<Rect> GridLayout(const GridLayoutSettings& settings, Vector2 containerSize, int childCount);
/// The container size that holds the cells (a flexible grid keeps the current width).
Vector2 GridPreferredSize(const GridLayoutSettings& settings, Vector2 containerSize, int childCount);

}  // namespace engine
